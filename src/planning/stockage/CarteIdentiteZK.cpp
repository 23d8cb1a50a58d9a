#include "planning/stockage/CarteIdentiteZK.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

#include <cctype>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Site.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/FormateurXml.h"

namespace korvo {

namespace {

constexpr std::string_view kRacine = "CARTEIDENTITE";

// The values of a card in the order of their elements, with their kinds.
template <class F>
void PourChaqueValeur(TCarteIdentiteZK& c, F&& f) {
  f("VERSION", c.Version);
  f("NBMATIERES", c.NbMatieres);
  f("NBPROFS", c.NbProfs);
  f("NBCLASSES", c.NbClasses);
  f("NBTDS", c.NbTDs);
  f("NBOPTIONS", c.NbOptions);
  f("NBGROUPES", c.NbGroupes);
  f("NBSALLES", c.NbSalles);
  f("NBSITES", c.NbSites);
  f("AVECGESTIONSITES", c.AvecGestionSites);
  f("NBELEVES", c.NbEleves);
  f("AVECGESTIONELEVES", c.AvecGestionEleves);
  f("NBRESPONSABLES", c.NbResponsables);
  f("NBCOURS", c.NbCours);
  f("NBMODULES", c.NbModules);
  f("NBCURSUS", c.NbCursus);
  f("AVECGESTIONCURSUS", c.AvecGestionCursus);
  f("NBDEMANDES", c.NbDemandes);
  f("NBPROGRAMMES", c.NbProgrammes);
  f("NBABSENCESELEVES", c.NbAbsencesEleves);
  f("NBDOCJOINT", c.NbDocJoint);
  f("NBDEVOIRS", c.NbDevoirs);
  f("NBNOTES", c.NbNotes);
  f("NBAPPRECIATIONS", c.NbAppreciations);
  f("DATECONSTRUCTION", c.DateConstruction);
  f("DATEECRITURE", c.DateEcriture);
  f("NOMBASEORIGINAL", c.NomBaseOriginal);
}

// A count: decimal digits (a sign, blanks around); anything else gives 0.
uint32_t TexteEnCompte(const std::string& texte) {
  const std::string t = Rogner(texte);
  if (t.empty() || t.size() > 10) return 0;
  uint64_t v = 0;
  for (char ch : t) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + static_cast<uint64_t>(ch - '0');
  }
  return v > UINT32_MAX ? 0 : static_cast<uint32_t>(v);
}

// "true"/"false" in any case, or an integer (non-zero is true); anything else is false.
bool TexteEnBooleen(const std::string& texte) {
  std::string t = Rogner(texte);
  MettreEnMinusculesAscii(t);
  if (t == "true" || t == "vrai") return true;
  if (t.empty()) return false;
  size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (i == t.size()) return false;
  bool nonNul = false;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    nonNul |= t[i] != '0';
  }
  return nonNul;
}

// "yyyy-mm-dd hh:nn:ss" (the written form puts a "T" between date and time; both read); the time may be
// missing. Anything else gives 0.
TDateTime TexteEnDate(const std::string& texte) {
  const std::string t = Rogner(texte);
  auto nombre = [&](size_t debut, size_t largeur, int32_t& v) {
    if (debut + largeur > t.size()) return false;
    v = 0;
    for (size_t i = debut; i < debut + largeur; ++i) {
      if (t[i] < '0' || t[i] > '9') return false;
      v = v * 10 + (t[i] - '0');
    }
    return true;
  };
  int32_t a, m, j, h = 0, mi = 0, s = 0;
  if (!nombre(0, 4, a) || t.size() < 10 || t[4] != '-' || !nombre(5, 2, m) || t[7] != '-' || !nombre(8, 2, j))
    return TDateTime();
  if (t.size() > 10) {
    if (t.size() != 19 || (t[10] != ' ' && t[10] != 'T') || !nombre(11, 2, h) || t[13] != ':' || !nombre(14, 2, mi) ||
        t[16] != ':' || !nombre(17, 2, s))
      return TDateTime();
  }
  TDateTime resultat;
  if (!EssayerEncoderDateHeure(a, m, j, h, mi, s, 0, resultat)) return TDateTime();
  return resultat;
}

uint32_t NombreDeTable(TBaseXiZK* base, std::string_view classe) {
  for (int32_t i = 0; i < base->NombreTables(); ++i)
    if (TXiClientServeur_* t = base->GetTableFromIndex(i); t && t->NomTable() == classe) return t->Xi().Nombre();
  return 0;
}

}  // namespace

std::string TCarteIdentiteZK::EnXml() const {
  TCarteIdentiteZK copie = *this;
  copie.Version = std::string(kVersionCarteIdentite);
  TFormateurXml f(nullptr);
  f.EntrerSectionEcriture(kRacine);
  PourChaqueValeur(copie, [&](std::string_view nom, auto& valeur) {
    using V = std::remove_cvref_t<decltype(valeur)>;
    f.EntrerSectionEcriture(nom);
    if constexpr (std::is_same_v<V, std::string>)
      f.EcrireString(valeur);
    else if constexpr (std::is_same_v<V, bool>)
      f.EcrireBoolean(valeur);
    else if constexpr (std::is_same_v<V, TDateTime>)
      f.EcrireDateTime(valeur);
    else
      f.EcrireLongWord(valeur);
    f.SortirSectionEcriture();
  });
  f.SortirSectionEcriture();
  auto* flux = static_cast<TMemoryStream*>(f.GetFlux());
  std::string texte(reinterpret_cast<const char*>(flux->Memory()), static_cast<size_t>(flux->GetSize()));
  if (texte.starts_with("\xEF\xBB\xBF")) texte.erase(0, 3);
  return texte;
}

bool TCarteIdentiteZK::ChargerDepuisXml(const std::string& xml) {
  if (xml.empty()) return false;
  try {
    std::unique_ptr<TDocumentXml> document = TDocumentXml::Charger(xml);
    if (!document) return false;
    TNoeudXml version = document->Noeud().SelectionnerUn("/CARTEIDENTITE/VERSION");
    if (!version) return false;
    TNoeudXml racine = version.Parent();
    auto texte = [&](std::string_view nom) -> std::optional<std::string> {
      for (TNoeudXml n = racine.PremierEnfant(); n; n = n.Suivant())
        if (n.EstElement() && n.Nom() == nom) return n.Texte();
      return std::nullopt;
    };
    TCarteIdentiteZK lue;
    PourChaqueValeur(lue, [&](std::string_view nom, auto& valeur) {
      using V = std::remove_cvref_t<decltype(valeur)>;
      const std::optional<std::string> t = texte(nom);
      if constexpr (std::is_same_v<V, std::string>)
        valeur = t.value_or("");
      else if constexpr (std::is_same_v<V, bool>)
        valeur = t && TexteEnBooleen(*t);
      else if constexpr (std::is_same_v<V, TDateTime>)
        valeur = t ? TexteEnDate(*t) : TDateTime();
      else
        valeur = t ? TexteEnCompte(*t) : 0;
    });
    *this = std::move(lue);
    return true;
  } catch (...) {
    return false;
  }
}

void TCarteIdentiteBaseZK::Remplir(TCarteIdentiteZK& c, TBaseXiZK* base, const std::string& nomBaseOriginal) {
  c = TCarteIdentiteZK();
  c.Version = std::string(kVersionCarteIdentite);
  auto nombre = [&](std::string_view classe) { return NombreDeTable(base, classe); };
  auto parGenre = [&](TypeGenreRessource genre) {
    return base->XiRessource ? static_cast<uint32_t>(base->XiRessource->NombreParGenre(genre)) : 0u;
  };
  c.NbMatieres = nombre("TXiMatiere");
  c.NbProfs = parGenre(Professeur);
  c.NbClasses = parGenre(Classe);
  c.NbTDs = parGenre(TD);
  c.NbOptions = parGenre(Option);
  c.NbGroupes = parGenre(Groupe);
  c.NbSalles = parGenre(Salle);
  c.NbSites = nombre("TXiSite");
  c.AvecGestionSites = base->ParametresSite && base->ParametresSite->GestionSitesActive();
  c.NbEleves = nombre("TXiEleve");
  c.AvecGestionEleves = base->ParametresConfiguration && base->ParametresConfiguration->GetGestionParEleves();
  c.NbResponsables = NombreDeTable(base, "TXiResponsable");
  if (base->XiCours)
    c.NbCours = static_cast<uint32_t>(base->XiCours->NombreCoursDeParente(CoursSimple) +
                                      base->XiCours->NombreCoursDeParente(CoursFils));
  c.NbModules = nombre("TXiModule");
  c.NbCursus = nombre("TXiCursus");
  c.AvecGestionCursus = base->ParametresConfiguration && base->ParametresConfiguration->GetModulesEtCursusActives();
  c.NbDemandes = NombreDeTable(base, "TXiDemandeReservation");
  c.NbProgrammes = nombre("TXiProgramme");
  c.NbAbsencesEleves = nombre("TXiAbsenceEleve");
  c.NbDocJoint = NombreDeTable(base, "TXiDocumentJoint");
  c.NbDevoirs = nombre("TXiDevoir");
  c.NbNotes = nombre("TXiNoteDEleve");
  c.NbAppreciations = nombre("TXiAppreciation");
  c.DateConstruction = TDateTime();
  c.DateEcriture = Maintenant();
  c.NomBaseOriginal = nomBaseOriginal;
}

std::string TCarteIdentiteBaseZK::Xml(TBaseXiZK* base, const std::string& nomBaseOriginal) {
  TCarteIdentiteZK carte;
  Remplir(carte, base, nomBaseOriginal);
  return carte.EnXml();
}

}  // namespace korvo
