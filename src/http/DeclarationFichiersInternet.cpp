#include "http/DeclarationFichiersInternet.h"

#include <algorithm>
#include <filesystem>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "http/OffuscationFichiersInternet.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/RessourcesWeb.h"
#include "http/offuscation/NomsRessourcesWeb.h"
#include "http/offuscation/ProtectionCRCFichierRessource.h"

namespace korvo {

namespace {

// The dictionary key of a path: lower case, "\" separators.
std::string CleFichier(std::string_view nom) {
  std::string cle(nom);
  for (char& c : cle) {
    if (c == '/')
      c = '\\';
    else if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return cle;
}

bool EstJsOuCss(const std::string& extension) { return extension == ".js" || extension == ".css"; }

constexpr std::string_view CRLF = "\r\n";

std::unique_ptr<TStream> FluxDeTexte(std::string_view texte) {
  auto flux = std::make_unique<TMemoryStream>();
  flux->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  flux->SetPosition(0);
  return flux;
}

std::string TexteDeFlux(TStream& flux) {
  std::string texte(static_cast<size_t>(flux.GetSize()), '\0');
  flux.SetPosition(0);
  if (!texte.empty()) flux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  if (texte.starts_with("\xEF\xBB\xBF")) texte.erase(0, 3);
  return texte;
}

}  // namespace

void TDeclarationFichiersInternet::TLibererInfos::operator()(TInfosPublicationFichierEspaces* p) const {
  if (p) p->Liberer();
}

TDeclarationFichiersInternet::TDeclarationFichiersInternet(std::string_view ANomFichier, std::string_view ANomInstance,
                                                           std::string_view AChemin)
    : TUtilitaireDeclarationFichiersInternet(ANomFichier, ANomInstance, AChemin, false) {
  const TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  FDeclarationsEnRessource = !FNomInstance.empty() && options.ActiverLectureRessource;
  const bool fichiersDebug = !FNomInstance.empty() && !FDeclarationsEnRessource && options.InclureFichiersDebug;
  FModeFichiersDebug = fichiersDebug ? TypeInclusionDebug::TID_Debug : TypeInclusionDebug::TID_Prod;
  ChargerTout();
  if ((!FListeFichiersManquants.empty() || !FListeFichiersAlteres.empty()) && !OptionsLibrairies().debug) {
    const std::string rapport = RapportAnomalies();
    if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->EcrireEvenement(CategorieSecuriteFichiersWeb, LireChaine(I_JournalEvenements_RS_PrioriteErreur),
                                LireChaine(DeclarationFichiersInternet_RS_ErreurLectureRessources), rapport, 1);
    throw Exception(rapport);
  }
}

TDeclarationFichiersInternet::~TDeclarationFichiersInternet() = default;

std::string TDeclarationFichiersInternet::RapportAnomalies() const {
  if (FListeFichiersManquants.empty() && FListeFichiersAlteres.empty()) return {};
  std::string rapport = FNomInstance;
  rapport += CRLF;
  if (!FListeFichiersManquants.empty()) {
    rapport += LireChaine(DeclarationFichiersInternet_RS_FichiersManquants);
    rapport += CRLF;
    for (const std::string& f : FListeFichiersManquants) (rapport += f) += CRLF;
  }
  if (!FListeFichiersAlteres.empty()) {
    if (!FListeFichiersManquants.empty()) rapport += CRLF;
    rapport += LireChaine(DeclarationFichiersInternet_RS_FichiersAlteres);
    rapport += CRLF;
    for (const std::string& f : FListeFichiersAlteres) (rapport += f) += CRLF;
  }
  return rapport;
}

void TDeclarationFichiersInternet::ChargerTout() {
  FListeFichiers.clear();
  FListeFichiersManquants.clear();
  FListeFichiersAlteres.clear();
  ++FGenerationDeclarations;
  ViderDeclarations();
  Charger();
}

void TDeclarationFichiersInternet::SetListeChemins(const TListeChemins& AListeChemins) {
  FListeChemins.clear();
  for (const std::string& chemin : AListeChemins) {
    std::string normalise;
    if (chemin.empty() || chemin == ".")
      FListeChemins.emplace_back();
    else if (NormaliserCheminWeb(chemin, normalise))
      FListeChemins.push_back(normalise);
  }
  FCheminsImposes = true;
}

TNoeudXml TDeclarationFichiersInternet::LireRacine(const std::string& ACheminRelatif, const std::string* ACRC,
                                                   bool APrincipale, std::unique_ptr<TDocumentXml>& ADocument) {
  try {
    if (!FDeclarationsEnRessource) {
      const TNoeudXml racine =
          TUtilitaireDeclarationFichiersInternet::LireRacine(ACheminRelatif, ACRC, APrincipale, ADocument);
      if (!racine) FListeFichiersManquants.push_back(ACheminRelatif);
      return racine;
    }
    std::string normalise;
    std::span<const uint8_t> octets;
    if (!NormaliserCheminWeb(ACheminRelatif, normalise) ||
        !TRessourcesWeb::Trouver(NomRessourceWeb(FNomInstance, ACheminRelatif), octets)) {
      FListeFichiersManquants.push_back(ACheminRelatif);
      return {};
    }
    if (ACRC) {
      bool intact;
      try {
        intact = TProtectionCRCFichierRessource::ComparerCRC32Protege(
            *ACRC, TMethodesMathematique::Crc32(octets.data(), octets.size()));
      } catch (const EConvertError& e) {
        throw Exception(Format(DeclarationFichiersInternet_RS_SommeControleIncorrecte, {ACheminRelatif, e.what()}));
      }
      if (!intact) {
        FListeFichiersAlteres.push_back(ACheminRelatif);
        return {};
      }
    }
    ADocument = TDocumentXml::Charger(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
    return ADocument->Racine();
  } catch (const EXmlErreur& e) {
    throw Exception(Format(DeclarationFichiersInternet_RS_DeclarationIllisible, {ACheminRelatif, e.what()}));
  }
}

void TDeclarationFichiersInternet::ChargerDeclaration(TNoeudXml ANoeud, const std::string& ACheminRelatif,
                                                      const TypeFiltreInfosFichier& AFiltre) {
  const std::optional<std::string> crc = ANoeud.Attribut("CRC");
  std::unique_ptr<TDocumentXml> document;
  // A declaration is checked whenever it is read from the resources (no CRC attribute: an empty one).
  const std::string crcTexte = crc.value_or("");
  const TNoeudXml racine = LireRacine(ACheminRelatif, &crcTexte, false, document);
  if (racine) TraiterFichiers(racine, AFiltre);
}

bool TDeclarationFichiersInternet::TraiterFichier(TNoeudXml ANoeud, const TypeFiltreInfosFichier& AFiltre) {
  bool declare = false;
  for (TNoeudXml nom = ANoeud.PremierEnfant(); nom; nom = nom.Suivant()) {
    if (!nom.EstElement() || nom.Nom() != "nom") continue;
    DeclarerFichier(DecoderNomFichierDeclare(nom.Texte()), nom.Attribut("CRC").value_or(""), AFiltre, true);
    declare = true;
  }
  // A file of debug builds only may bring extra files to its spaces.
  if (AFiltre.InclusionsDebug.Bits == TypeInclusionsDebug::Seule(TypeInclusionDebug::TID_Debug).Bits) {
    TypeFiltreInfosFichier extra = AFiltre;
    extra.Commande = TypeGenreCommandeFichierInternet::CommandeFichierInternet_Ignorer;
    extra.Regroupement.clear();
    extra.RegroupementJS.clear();
    extra.RegroupementCSS.clear();
    for (TNoeudXml imbrique = ANoeud.PremierEnfant(); imbrique; imbrique = imbrique.Suivant()) {
      if (!imbrique.EstElement() || imbrique.Nom() != "fichier") continue;
      for (TNoeudXml nom = imbrique.PremierEnfant(); nom; nom = nom.Suivant()) {
        if (!nom.EstElement() || nom.Nom() != "nom") continue;
        const std::string chemin = DecoderNomFichierDeclare(nom.Texte());
        if (const auto it = FListeFichiers.find(CleFichier(chemin)); it != FListeFichiers.end())
          it->second->AjouterGenresEspace(AFiltre.GenresEspace);
        else
          DeclarerFichier(chemin, {}, extra, !FDeclarationsEnRessource);
        declare = true;
      }
    }
  }
  return declare;
}

void TDeclarationFichiersInternet::DeclarerFichier(const std::string& ANom, const std::string& ACRC,
                                                   const TypeFiltreInfosFichier& AFiltre, bool AVerifier) {
  using enum TypeGenreCommandeFichierInternet;
  std::string normalise;
  if (!NormaliserCheminWeb(ANom, normalise)) {
    FListeFichiersManquants.push_back(ANom);
    return;
  }
  std::string local = ANom;
  std::replace(local.begin(), local.end(), '/', '\\');
  const std::string cle = CleFichier(local);
  const size_t point = cle.find_last_of(".\\");
  const std::string extension = point != std::string::npos && cle[point] == '.' ? cle.substr(point) : std::string();
  std::string groupe;
  if (EstJsOuCss(extension)) {
    groupe = AFiltre.Regroupement;
    if (groupe.empty()) groupe = extension == ".js" ? AFiltre.RegroupementJS : AFiltre.RegroupementCSS;
    if (AFiltre.Commande != CommandeFichierInternet_Ignorer && AFiltre.Commande != CommandeFichierInternet_Regrouper)
      groupe.clear();
  }
  const uint32_t numero = static_cast<uint32_t>(++FNombreFichiers);
  if (!FListeFichiers.contains(cle)) {
    std::unique_ptr<TInfosPublicationFichierEspaces, TLibererInfos> infos(new TInfosPublicationFichierEspaces(
        local, AFiltre.IgnorerOffuscation, AFiltre.GenresEspace, AFiltre.Progression, AFiltre.Media, numero, ACRC,
        groupe, AFiltre.Commande));
    infos->ApresConstruction();
    FListeFichiers.emplace(cle, std::move(infos));
  }
  if (!AVerifier || AFiltre.Commande == CommandeFichierInternet_Regrouper) return;
  if (FDeclarationsEnRessource) {
    std::span<const uint8_t> octets;
    if (!TRessourcesWeb::Trouver(NomRessourceWeb(FNomInstance, local), octets)) {
      FListeFichiersManquants.push_back(local);
      return;
    }
    bool intact;
    try {
      intact = TProtectionCRCFichierRessource::ComparerCRC32Protege(
          ACRC, TMethodesMathematique::Crc32(octets.data(), octets.size()));
    } catch (const EConvertError& e) {
      throw Exception(Format(DeclarationFichiersInternet_RS_SommeControleIncorrecte, {local, e.what()}));
    }
    if (!intact) FListeFichiersAlteres.push_back(local);
  } else {
    std::string complet;
    if (!TrouverFichierDansChemins(local, complet)) FListeFichiersManquants.push_back(local);
  }
}

bool TDeclarationFichiersInternet::EstPublie(const TInfosPublicationFichierEspaces& AFichier) {
  using enum TypeGenreCommandeFichierInternet;
  const TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  const bool regroupement = (AFichier.Extension() == ".js" && options.ActiverRegroupementJS) ||
                            (AFichier.Extension() == ".css" && options.ActiverRegroupementCss);
  if (regroupement) return AFichier.Commande() != CommandeFichierInternet_Ignorer;
  return AFichier.Commande() != CommandeFichierInternet_Regrouper;
}

void TDeclarationFichiersInternet::Rafraichir() {
  if (!OptionsLibrairies().debug) return;
  const TypeOptionsCommunProduitsFichiersInternet& options = OptionsCommunProduitsFichiersInternet();
  const bool enRessource = !FNomInstance.empty() && options.ActiverLectureRessource;
  const TypeInclusionDebug mode =
      enRessource || !options.InclureFichiersDebug ? TypeInclusionDebug::TID_Prod : TypeInclusionDebug::TID_Debug;
  if (enRessource == FDeclarationsEnRessource && mode == FModeFichiersDebug) return;
  FDeclarationsEnRessource = enRessource;
  FModeFichiersDebug = mode;
  // Faults found by a reload are not reported.
  ChargerTout();
}

TInfosPublicationFichierEspaces* TDeclarationFichiersInternet::Chercher(std::string_view ANom) const {
  const auto it = FListeFichiers.find(CleFichier(ANom));
  return it == FListeFichiers.end() ? nullptr : it->second.get();
}

bool TDeclarationFichiersInternet::GetFichier(std::string_view ANom, TInfosPublicationFichierEspaces*& aInfos) const {
  aInfos = Chercher(ANom);
  return aInfos != nullptr;
}

TTraceSimple* TDeclarationFichiersInternet::TraceOffuscation() {
  if (!OptionsCommunProduitsFichiersInternet().Offuscateur.ActiverTrace) {
    FTraceOffuscation.reset();
    return nullptr;
  }
  if (!FTraceOffuscation) {
    const std::string fichier = (std::filesystem::path(FChemin) / "Journaux" / "LogOffuscation.log").string();
    FTraceOffuscation = std::make_unique<TTraceSimple>("Offuscation", fichier, false, 1, false);
    FTraceOffuscation->Activer(1);
    FTraceOffuscation->Effacer();
  }
  return FTraceOffuscation.get();
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::LireContenu(const TInfosPublicationFichierEspaces& AFichier,
                                                                   bool* AIntegree) {
  if (AIntegree) *AIntegree = false;
  if (FDeclarationsEnRessource) {
    std::span<const uint8_t> octets;
    bool integree = false;
    const std::string nom = NomRessourceWeb(FNomInstance, AFichier.NomLocal());
    if (!TRessourcesWeb::Trouver(nom, octets, integree)) return nullptr;
    // An altered resource is never served. The program's own bytes cannot change once checked: checked once for
    // the checksum declared, instead of at every request (the console's bundle reads all its members each time).
    const auto verifiee = FRessourcesVerifiees.find(nom);
    if (verifiee == FRessourcesVerifiees.end() || verifiee->second.first != octets.data() ||
        verifiee->second.second != AFichier.CRC()) {
      if (TProtectionCRCFichierRessource::CalculerCRC32ProtegeOctets(octets.data(), octets.size()) != AFichier.CRC())
        return nullptr;
      if (integree) FRessourcesVerifiees[nom] = {octets.data(), AFichier.CRC()};
    }
    if (AIntegree) *AIntegree = integree;
    auto flux = std::make_unique<TMemoryStream>();
    flux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
    flux->SetPosition(0);
    return flux;
  }
  std::string complet;
  if (!TrouverFichierDansChemins(AFichier.NomLocal(), complet)) return nullptr;
  std::unique_ptr<TStream> fichier;
  try {
    fichier = std::make_unique<TFileStream>(complet, TModeFichier::Lecture);
  } catch (const EStreamError&) {
    return nullptr;
  }
  const TypeOptionsOffuscateurFichiersInternet& options = OptionsCommunProduitsFichiersInternet().Offuscateur;
  const bool js = AFichier.Extension() == ".js";
  const bool css = AFichier.Extension() == ".css";
  if (AFichier.IgnorerOffuscation() || !(js || css) || (js && !options.ActiverOffuscateurJs) ||
      (css && !options.ActiverOffuscateurCss))
    return fichier;
  const std::string texte = TexteDeFlux(*fichier);
  return FluxDeTexte(OffusquerFichierInternet(texte, AFichier.NomLocal(), css, options, TraceOffuscation()));
}

std::string TDeclarationFichiersInternet::LireTexte(const TInfosPublicationFichierEspaces& AFichier, bool* AIntegree) {
  std::unique_ptr<TStream> flux = LireContenu(AFichier, AIntegree);
  if (!flux) return {};
  std::string texte = TexteDeFlux(*flux);
  if (AFichier.Extension() == ".js" && AFichier.IgnorerOffuscation()) texte += ';';
  return texte;
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichier(std::string_view ANomFichier, uint8_t) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* fichier = Chercher(ANomFichier);
  if (!fichier || !EstPublie(*fichier)) return nullptr;
  return LireContenu(*fichier);
}

std::unique_ptr<TStream> TDeclarationFichiersInternet::GetStreamFichierRegroupe(std::string_view, uint8_t) {
  return nullptr;
}

std::string TDeclarationFichiersInternet::GetCRC32Fichier(TInfosPublicationFichierEspaces* AFichier, uint8_t) {
  return AFichier ? AFichier->CRC() : std::string("0");
}

bool TDeclarationFichiersInternet::RemplirStream(TStream& AStream, std::string_view ANomFichier) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* fichier = Chercher(ANomFichier);
  if (!fichier || (FDeclarationsEnRessource && !EstPublie(*fichier))) return false;
  std::unique_ptr<TStream> flux = LireContenu(*fichier);
  if (!flux) return false;
  AStream.SetSize(0);
  AStream.SetPosition(0);
  flux->SetPosition(0);
  if (flux->GetSize() > 0) AStream.CopyFrom(*flux, flux->GetSize());
  AStream.SetPosition(0);
  return true;
}

std::string TDeclarationFichiersInternet::GetStringFichierEntier(std::string_view ANomFichier) {
  Rafraichir();
  const TInfosPublicationFichierEspaces* fichier = Chercher(ANomFichier);
  if (!fichier || (FDeclarationsEnRessource && !EstPublie(*fichier))) return {};
  return LireTexte(*fichier);
}

}  // namespace korvo
