#include "FixturesZK.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bases/NetXi.h"
#include "bases/moteur/NetDatabaseFormatter.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_DemiPension.h"
#include "planning/schema/ParametresZK_ExportICAL.h"
#include "planning/schema/ParametresZK_ExportSQL.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTexte.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/ParametresZK_ImportTexte.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FormatSerialisation.h"

namespace korvo::tests {
namespace {

void Ajouter(std::vector<uint8_t>& o, uint64_t valeur, size_t octets) {
  for (size_t i = 0; i < octets; ++i) o.push_back(static_cast<uint8_t>(valeur >> (8 * i)));
}
void AjouterTexte(std::vector<uint8_t>& o, std::string_view texte) {
  Ajouter(o, texte.size(), 4);
  o.insert(o.end(), texte.begin(), texte.end());
}
int64_t Entier(const TValeurFixture* v) { return v ? std::get<int64_t>(*v) : 0; }

// UTF-8 to UTF-16 units (the characters the tests use).
std::u16string Utf16(std::string_view texte) {
  std::u16string unites;
  for (size_t i = 0; i < texte.size();) {
    const auto c = static_cast<uint8_t>(texte[i]);
    if (c < 0x80) {
      unites.push_back(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0) {
      unites.push_back(static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<uint8_t>(texte[i + 1]) & 0x3F)));
      i += 2;
    } else {
      unites.push_back(static_cast<char16_t>(((c & 0x0F) << 12) | ((static_cast<uint8_t>(texte[i + 1]) & 0x3F) << 6) |
                                             (static_cast<uint8_t>(texte[i + 2]) & 0x3F)));
      i += 3;
    }
  }
  return unites;
}

// Version order: number by number, a proper prefix lower; `numeros` > 0 cuts (pads) the version first.
bool Inferieure(const TypeVersion& v, std::vector<uint8_t> seuil, size_t numeros = 0) {
  std::vector<uint8_t> n = v.Numeros;
  if (numeros) n.resize(numeros, 0);
  return std::lexicographical_compare(n.begin(), n.end(), seuil.begin(), seuil.end());
}

// The element-form values of a new planning base's records, by stored name.
const std::map<std::string, std::vector<uint8_t>, std::less<>>& ElementsParDefaut() {
  static const auto elements = [] {
    std::map<std::string, std::vector<uint8_t>, std::less<>> e;
    auto base = TBaseXiZK::Construire("Fixture", TRef<IGestionUtilisateurConnecte>());
    const std::pair<const char*, TParametresBase*> blocs[] = {{"DP", base->ParametresDemiPension},
                                                              {"CFG", base->ParametresConfiguration},
                                                              {"PRMARCHV", base->ParametresArchivage},
                                                              {"PRMSAUV", base->ParametresSauvegarde},
                                                              {"PRMSAUVMONO", base->ParametresSauvegardeMonoposte},
                                                              {"PRMEXPICAL", base->ParametresExportICAL},
                                                              {"PRMEXPTAVIRON", base->ParametresExportTaviron},
                                                              {"PRMEXPSQL", base->ParametresExportSQL},
                                                              {"PRMEXPTXT", base->ParametresExportTexte},
                                                              {"PRMIMPTXT", base->ParametresImportTexte},
                                                              {"PRMIMPSQL", base->ParametresImportSQL}};
    for (const auto& [nom, parametres] : blocs) {
      TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
      parametres->SerialiserElements(&f, TFSElements::Format());
      e[nom] = static_cast<TMemoryStream*>(f.GetFlux())->Bytes();
    }
    return e;
  }();
  return elements;
}

void AjouterLibelle(std::vector<uint8_t>& o, const std::string& texte, const std::array<bool, 4>& visibles,
                    bool avantDix) {
  const std::u16string unites = Utf16(texte);
  Ajouter(o, unites.size(), 2);
  for (size_t i = 0; i < 6; ++i) Ajouter(o, i < unites.size() ? unites[i] : 0, 2);
  for (size_t i = 0; i < (avantDix ? 2u : 4u); ++i) o.push_back(visibles[i] ? 1 : 0);
}
void AjouterDouble(std::vector<uint8_t>& o, double d) {
  uint64_t bits = 0;
  std::memcpy(&bits, &d, 8);
  Ajouter(o, bits, 8);
}
constexpr uint32_t kCanaryParametres = 0xFFEFCDABu;

}  // namespace

std::vector<uint8_t> CorpsParametresFixture(const TypeVersion& v, const TParametresFixture& p) {
  std::vector<uint8_t> o;
  auto nom = [&](const std::string& n) {
    auto it = p.NomsRemplaces.find(n);
    AjouterTexte(o, it == p.NomsRemplaces.end() ? n : it->second);
  };
  auto elements = [&](const std::string& n) {
    nom(n);
    auto it = p.Elements.find(n);
    const std::vector<uint8_t>& e = it != p.Elements.end() ? it->second : ElementsParDefaut().at(n);
    o.insert(o.end(), e.begin(), e.end());
  };
  const bool avantOnze = Inferieure(v, {11});
  const bool avantDix = Inferieure(v, {10, 0, 0});
  if (avantOnze) o.insert(o.end(), 24, 0);
  nom("TPS");
  AjouterDouble(o, p.PremiereDate);
  Ajouter(o, p.DomaineVerrouillage, 8);
  o.push_back(p.ClotureAutomatique);
  Ajouter(o, p.JoursOuvres, 4);
  AjouterDouble(o, p.DateMajSMS);
  Ajouter(o, p.PlacesParJour, 4);
  Ajouter(o, p.HeuresParJour, 4);
  elements("DP");
  nom("LIBH");
  for (int32_t place = 0; place < static_cast<int32_t>(p.PlacesParJour); ++place) {
    auto d = p.LibellesDebut.find(place);
    auto f = p.LibellesFin.find(place);
    AjouterLibelle(o, d == p.LibellesDebut.end() ? "" : d->second, p.Visibilites, avantDix);
    AjouterLibelle(o, f == p.LibellesFin.end() ? "" : f->second, p.Visibilites, avantDix);
  }
  if (!Inferieure(v, {11, 0, 0}, 3)) {
    nom("LIBS");
    for (int32_t h = 0; h < static_cast<int32_t>(p.HeuresParJour); ++h) {
      auto s = p.Sequences.find(h);
      AjouterLibelle(o, s == p.Sequences.end() ? "" : s->second, p.Visibilites, false);
    }
  }
  nom("SIT");
  Ajouter(o, static_cast<uint32_t>(p.GenreActivation), 4);
  for (int i = 0; i < 3; ++i) {
    o.push_back(0);
    Ajouter(o, 0, 4);
  }
  for (int32_t m : p.MaxChangements) Ajouter(o, static_cast<uint32_t>(m), 4);
  nom("STPR");
  for (int32_t x : p.StatutProfesseur) Ajouter(o, static_cast<uint32_t>(x), 4);
  elements("CFG");
  if (avantOnze) {
    AjouterTexte(o, "");
    elements("PRMEXPTAVIRON");
    Ajouter(o, kCanaryParametres, 4);
    nom("PRMSAUV");
    o.push_back(p.SauvegardeActive);
    Ajouter(o, static_cast<uint32_t>(p.CodeSauvegarde), 4);
    AjouterTexte(o, p.RepertoireSauvegarde);
    AjouterDouble(o, 40000.5);
    Ajouter(o, kCanaryParametres, 4);
    elements("PRMARCHV");
    Ajouter(o, kCanaryParametres, 4);
    elements("PRMEXPTXT");
    elements("PRMIMPTXT");
    elements("PRMEXPICAL");
    nom("PRMSAUVMONO");
    o.push_back(p.SauvegardeActive);
    AjouterTexte(o, p.RepertoireSauvegardeMonoposte);
    Ajouter(o, static_cast<uint32_t>(p.CodeSauvegardeMonoposte), 4);
    AjouterDouble(o, 40000.5);
    elements("PRMEXPSQL");
  } else {
    for (const char* n :
         {"PRMARCHV", "PRMSAUV", "PRMSAUVMONO", "PRMEXPICAL", "PRMEXPTAVIRON", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPTXT"})
      elements(n);
  }
  if (!Inferieure(v, {11, 0, 1})) elements("PRMIMPSQL");
  Ajouter(o, kCanaryParametres, 4);
  if (Inferieure(v, {9, 0, 0})) {
    o.insert(o.end(), 20, 0xEE);
    Ajouter(o, kCanaryParametres, 4);
  }
  if (Inferieure(v, {10, 0, 1})) {
    nom("ETAB");
    Ajouter(o, p.Logo.size(), 4);
    o.insert(o.end(), p.Logo.begin(), p.Logo.end());
    o.push_back(1);         // show the logo
    Ajouter(o, 120, 4);     // width
    Ajouter(o, 80, 4);      // height
    o.push_back(1);         // show the text
    o.push_back(1);         // proportions
    o.push_back(0);         // on the right
    o.push_back(1);         // frame
    Ajouter(o, 0x0101, 4);  // alignment: the low byte
    for (size_t i = 0; i < 5; ++i) {
      AjouterTexte(o, p.TextesEntete[i]);
      o.push_back(1);
      AjouterTexte(o, p.PolicesEntete[i]);
      Ajouter(o, 10 + i, 2);
      Ajouter(o, i, 2);
      Ajouter(o, 0x000100 * i, 4);
    }
  }
  if (!Inferieure(v, {9, 0, 0}, 3)) {
    nom("ModifTraduction");
    o.push_back(p.AvecRemplacement);
    if (Inferieure(v, {11, 0}, 2)) {
      Ajouter(o, p.Traductions.size(), 4);
      for (const auto& [defaut, modifiee] : p.Traductions) {
        AjouterTexte(o, defaut);
        AjouterTexte(o, modifiee);
      }
    }
  }
  if (!Inferieure(v, {10, 0, 0}, 3)) {
    nom("INDISPO");
    for (const auto& liste : p.Indispo) {
      Ajouter(o, liste.size(), 4);
      for (int32_t place : liste) Ajouter(o, static_cast<uint32_t>(place), 4);
    }
    nom("PROPRIETES");
    AjouterDouble(o, p.DateDerniereEcriture);
    Ajouter(o, kCanaryParametres, 4);
    AjouterTexte(o, p.CarteIdentite);
    if (!avantOnze) {
      o.push_back(p.VersionHebergee);
      Ajouter(o, p.OptionsVS, 4);
      o.push_back(p.VerificationBaseNecessaire);
    }
  }
  if (!Inferieure(v, {11, 0, 0}, 3)) {
    nom("Notation");
    Ajouter(o, static_cast<uint32_t>(p.BaremeNotation), 4);
  }
  if (avantOnze) o.insert(o.end(), 8, 0xEE);
  return o;
}

size_t TailleStructure(const TStructureFixture& structure) { return EnregistrementFixture(structure, {}).size(); }

std::vector<uint8_t> EnregistrementFixture(const TStructureFixture& structure, const TValeursFixture& valeurs) {
  for (const auto& [nom, valeur] : valeurs) {
    bool connu = false;
    for (const TChampFixture& c : structure) connu |= c.Nom == nom;
    EXPECT_TRUE(connu) << "champ inconnu de la structure : " << nom;
  }
  std::vector<uint8_t> o;
  for (const TChampFixture& c : structure) {
    auto it = valeurs.find(c.Nom);
    const TValeurFixture* v = it == valeurs.end() ? nullptr : &it->second;
    switch (c.Genre) {
      case TGenreChampFixture::Cardinal:
      case TGenreChampFixture::Integer:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 4);
        break;
      case TGenreChampFixture::Booleen:
      case TGenreChampFixture::Octet:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 1);
        break;
      case TGenreChampFixture::Mot:
        Ajouter(o, static_cast<uint64_t>(Entier(v)), 2);
        break;
      case TGenreChampFixture::Date: {
        const double d = v ? std::get<double>(*v) : 0.0;
        uint64_t bits = 0;
        std::memcpy(&bits, &d, 8);
        Ajouter(o, bits, 8);
        break;
      }
      case TGenreChampFixture::Chaine:
        AjouterTexte(o, v ? std::get<std::string>(*v) : std::string());
        break;
      case TGenreChampFixture::Domaine: {
        const TypeDomaine d = v ? std::get<TypeDomaine>(*v) : TypeDomaine();
        const auto* octets = reinterpret_cast<const uint8_t*>(&d);
        o.insert(o.end(), octets, octets + 8);
        break;
      }
      case TGenreChampFixture::ChaineCourte: {
        // A text, or an explicit length (to write a damaged one) with no characters.
        std::u16string unites;
        uint16_t longueur = 0;
        if (v && std::holds_alternative<std::string>(*v)) {
          unites = Utf16(std::get<std::string>(*v));
          longueur = static_cast<uint16_t>(unites.size());
        } else {
          longueur = static_cast<uint16_t>(Entier(v));
        }
        Ajouter(o, longueur, 2);
        for (int32_t i = 0; i < c.Capacite; ++i)
          Ajouter(o, static_cast<size_t>(i) < unites.size() ? unites[static_cast<size_t>(i)] : 0, 2);
        break;
      }
    }
  }
  return o;
}

std::vector<uint8_t> FichierFixture(const TypeVersion& version, uint8_t sousVersion,
                                    const std::vector<TSectionFixture>& sections,
                                    const std::vector<uint8_t>* parametres) {
  TypeEnteteNetFichier fichier;
  fichier.Signature = 0x0848;
  fichier.VersionFichier = 1;
  fichier.SousVersionFichier = sousVersion;
  fichier.VersionBase = TypeNetVersion(version);
  const auto enteteFichier = fichier.Encoder();
  std::vector<uint8_t> o(enteteFichier.begin(), enteteFichier.end());
  TypeEnteteNetBase base;
  base.NombreNetDonnees = static_cast<int32_t>(sections.size());
  base.IdentifiantBase = "{FIXTURE}";
  const auto enteteBase = base.Encoder();
  if (sousVersion == 0) {
    o.insert(o.end(), enteteBase.begin(), enteteBase.begin() + 4);
  } else if (sousVersion == 1) {
    // The count, then the identifier without the flags.
    o.insert(o.end(), enteteBase.begin(), enteteBase.begin() + 4);
    o.insert(o.end(), enteteBase.begin() + 8, enteteBase.begin() + 47);
    o.push_back(0);
  } else {
    o.insert(o.end(), enteteBase.begin(), enteteBase.end());
  }
  AjouterTexte(o, "PARAM");
  const std::vector<uint8_t> corps = parametres ? *parametres : CorpsParametresFixture(version);
  Ajouter(o, corps.size(), 4);
  o.insert(o.end(), corps.begin(), corps.end());
  for (const TSectionFixture& s : sections) {
    AjouterTexte(o, "DATA");
    AjouterTexte(o, s.Nom);
    AjouterTexte(o, "TNetXi");
    std::vector<uint8_t> corps;
    Ajouter(corps, s.Articles.size(), 4);
    for (const auto& article : s.Articles) {
      if (s.Canaris) Ajouter(corps, static_cast<uint32_t>(kCanariArticleEcrit), 4);
      corps.insert(corps.end(), article.begin(), article.end());
    }
    Ajouter(o, corps.size(), 4);
    o.insert(o.end(), corps.begin(), corps.end());
  }
  return o;
}

std::vector<uint8_t> FichierFixtureVersion7(const TypeVersion& version, const std::vector<TSectionFixture>& sections) {
  std::vector<uint8_t> o = FichierFixture(version, 0, sections);
  o[0] = 0x0E;
  o[1] = 0x0D;
  return o;
}

}  // namespace korvo::tests
