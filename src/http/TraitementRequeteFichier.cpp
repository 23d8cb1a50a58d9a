#include "http/TraitementRequeteFichier.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"
#include "http/DeclarationFichiersInternet.h"
#include "http/EchangeServeurHttp.h"
#include "http/GestionnaireTraductionHttp.h"
#include "http/MIME.h"
#include "http/OptionsCommunProduitsFichiersInternet.h"
#include "http/UtilitaireConnexionHttp.h"

namespace korvo {

namespace {

constexpr double kJoursCacheFichiersVersionnes = 365;

std::string SansBlancs(std::string_view texte) {
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  return std::string(texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1));
}

// The date of a file's last change to the second (what an HTTP date carries); false when it cannot be read.
bool DateFichier(const std::string& aChemin, TDateTime& aDate) {
  struct stat st;
  if (::stat(aChemin.c_str(), &st) != 0) return false;
  aDate = TDateTime(DateTimeDepuisUnix(st.st_mtim.tv_sec));
  return true;
}

TDateTime DateProgramme() {
  std::error_code erreur;
  const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
  TDateTime date;
  if (erreur || !DateFichier(programme.string(), date)) return Maintenant();
  return date;
}

// The extension of a name ("\" or "/" separated) without its dot, at most 20 characters.
std::string_view ExtensionSansPoint(std::string_view aNom) {
  const size_t separateur = aNom.find_last_of("\\/");
  const size_t point = aNom.rfind('.');
  if (point == std::string_view::npos || (separateur != std::string_view::npos && point < separateur)) return {};
  return aNom.substr(point + 1, 20);
}

bool EstCssOuJs(std::string_view aNom) {
  const std::string_view extension = ExtensionSansPoint(aNom);
  return EgalesSansCasseAscii(extension, "css") || EgalesSansCasseAscii(extension, "js");
}

bool ContientSansCasse(std::string_view aTexte, std::string_view aMotif) {
  if (aMotif.size() > aTexte.size()) return false;
  for (size_t i = 0; i + aMotif.size() <= aTexte.size(); ++i)
    if (EgalesSansCasseAscii(aTexte.substr(i, aMotif.size()), aMotif)) return true;
  return false;
}

// A web-space number: decimal digits only, 0 to 255.
bool LireEspace(std::string_view aTexte, uint8_t& aEspace) {
  if (aTexte.empty() || aTexte.size() > 3) return false;
  int32_t valeur = 0;
  for (char c : aTexte) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + (c - '0');
  }
  if (valeur > 255) return false;
  aEspace = static_cast<uint8_t>(valeur);
  return true;
}

// A date in whole seconds, the resolution of HTTP dates: dates computed along different roads then compare equal.
int64_t EnSecondes(TDateTime aDate) { return std::llround(aDate.Valeur() * SecondesParJour); }

// The If-Modified-Since date of the request; false when absent or not a date.
bool DateSiModifieDepuis(IConnexionHttp* aConnexion, TDateTime& aDate) {
  const std::string texte = SansBlancs(aConnexion->GetEntete(EnteteRequeteIfModifiedSince));
  return !texte.empty() && TUtilitaireConnexionHttp::EssayerRFC1123_StrToDate(texte, aDate);
}

}  // namespace

// --- TTraitementRequeteHttpFichier ---

void TTraitementRequeteHttpFichier::ComposerReponse(IConnexionHttp* aConnexion) {
  aConnexion->SetCharset("");
  const std::string demande = CheminFichier(aConnexion);
  std::error_code erreur;
  const std::filesystem::path chemin = std::filesystem::path(demande).lexically_normal();
  TDateTime date;
  if (demande.empty() || !std::filesystem::is_regular_file(chemin, erreur) || !DateFichier(chemin.string(), date)) {
    aConnexion->RepondreNonTrouve();
    return;
  }
  std::unique_ptr<TStream> flux;
  try {
    flux = std::make_unique<TFileStream>(chemin.string(), TModeFichier::Lecture);
  } catch (const Exception&) {
    aConnexion->RepondreNonTrouve();
    return;
  }
  if (!EstModifieDepuis(aConnexion, date)) {
    aConnexion->SetFluxContenu(nullptr);
    aConnexion->RepondreNonModifie();
    return;
  }
  aConnexion->SetFluxContenu(std::move(flux));
  aConnexion->SetTypeContenu(TypeMime(ExtensionSansPoint(chemin.filename().string())));
  aConnexion->SetDateModification(date);
  ReponseCachable(aConnexion, chemin.string());
}

std::string TTraitementRequeteHttpFichier::CheminFichier(IConnexionHttp*) { return {}; }

bool TTraitementRequeteHttpFichier::EstModifieDepuis(IConnexionHttp* aConnexion, TDateTime aDateFichier) {
  TDateTime depuis;
  if (!DateSiModifieDepuis(aConnexion, depuis)) return true;
  return EnSecondes(aDateFichier) > EnSecondes(depuis);
}

std::string TTraitementRequeteHttpFichier::TypeMime(std::string_view aExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(aExtension);
}

void TTraitementRequeteHttpFichier::ReponseCachable(IConnexionHttp* aConnexion, const std::string&) {
  aConnexion->InterdireCache();
}

// --- TTraitementRequeteFichierHttp ---

TTraitementRequeteFichierHttp::TTraitementRequeteFichierHttp() : FDateApplication(DateProgramme()) {}

TTraitementRequeteFichierHttp::TTraitementRequeteFichierHttp(TDateTime aDateApplication)
    : FDateApplication(aDateApplication) {}

bool TTraitementRequeteFichierHttp::DecoderUrl(std::string_view aUrl, std::string& aNom, uint8_t& aEspace,
                                               std::string& aCRC) {
  aNom.assign(aUrl);
  for (char& c : aNom)
    if (c == '/') c = '\\';
  aEspace = 0;
  aCRC = "0";
  // The first segment: between the first backslash and the next (the whole text after the first when none).
  std::string_view reste = aNom;
  const size_t premier = reste.find('\\');
  reste = premier == std::string_view::npos ? std::string_view() : reste.substr(premier + 1);
  std::string_view segment = reste;
  std::string_view suite;
  if (const size_t second = reste.find('\\'); second != std::string_view::npos) {
    segment = reste.substr(0, second);
    suite = reste.substr(second + 1);
  }
  if (CommenceParSansCasseAscii(segment, "E_")) {
    std::string crc = aCRC;
    if (const size_t c = segment.find("_C_"); c != std::string_view::npos) {
      crc.assign(segment.substr(c + 3));
      segment = segment.substr(0, c);
    }
    uint8_t espace = 0;
    // "E_C_..." overlaps the prefix: no space number.
    if (segment.size() < 2 || !LireEspace(segment.substr(2), espace)) return false;
    aEspace = espace;
    aCRC = std::move(crc);
    aNom = std::string(suite);  // suite points into aNom
  } else if (aNom.starts_with('\\')) {
    aNom.erase(0, 1);
  }
  return true;
}

void TTraitementRequeteFichierHttp::ReponseCachable(IConnexionHttp* aConnexion, const std::string& aNomFichier) {
  if (OptionsCommunProduitsFichiersInternet().ActiverLectureRessource && EstCssOuJs(aNomFichier))
    aConnexion->AutoriserCacheJusquA(FDateApplication + kJoursCacheFichiersVersionnes);
  else
    aConnexion->InterdireCache();
}

bool TTraitementRequeteFichierHttp::DoitEnvoyer(IConnexionHttp* aConnexion,
                                                const TInfosPublicationFichierEspaces* aEntree) {
  if (!OptionsCommunProduitsFichiersInternet().ActiverLectureRessource) return true;
  if (aEntree) {
    const std::string etiquette = SansBlancs(aConnexion->GetEntete(EnteteRequeteIfNoneMatch));
    if (!etiquette.empty() && !aEntree->CRC().empty() && !ContientSansCasse(etiquette, aEntree->CRC())) return true;
  }
  TDateTime depuis;
  if (!DateSiModifieDepuis(aConnexion, depuis)) return true;
  return EnSecondes(depuis) < EnSecondes(FDateApplication);
}

// --- TTraitementRequeteFichierHttpPublie ---

TTraitementRequeteFichierHttpPublie::TTraitementRequeteFichierHttpPublie(
    TDeclarationFichiersInternet* ADeclarationFichiers)
    : FDeclarationFichiers(ADeclarationFichiers) {}

TTraitementRequeteFichierHttpPublie::TTraitementRequeteFichierHttpPublie(
    TDeclarationFichiersInternet* ADeclarationFichiers, TDateTime aDateApplication)
    : TTraitementRequeteFichierHttp(aDateApplication), FDeclarationFichiers(ADeclarationFichiers) {}

bool TTraitementRequeteFichierHttpPublie::Verifier(IConnexionHttp* aClient) {
  if (!TTraitementRequeteFichierHttp::Verifier(aClient)) return false;
  std::string nom, crc;
  uint8_t espace = 0;
  DecoderUrl(aClient->GetUrl(), nom, espace, crc);
  TInfosPublicationFichierEspaces* entree = nullptr;
  if (FDeclarationFichiers && FDeclarationFichiers->GetFichier(nom, entree) &&
      TDeclarationFichiersInternet::EstPublie(*entree))
    return true;
  aClient->RepondreNonTrouve();
  return false;
}

void TTraitementRequeteFichierHttpPublie::ComposerReponse(IConnexionHttp* aConnexion) {
  aConnexion->SetCharset("");
  std::string nom, crc;
  uint8_t espace = 0;
  DecoderUrl(aConnexion->GetUrl(), nom, espace, crc);
  aConnexion->GetSuivi()->NomAppel = nom;
  TInfosPublicationFichierEspaces* entree = nullptr;
  if (FDeclarationFichiers) FDeclarationFichiers->GetFichier(nom, entree);
  if (!DoitEnvoyer(aConnexion, entree)) {
    aConnexion->RepondreNonModifie();
    return;
  }
  std::unique_ptr<TStream> flux;
  if (FDeclarationFichiers) flux = FDeclarationFichiers->GetStreamFichier(nom, espace);
  if (!flux || !entree) {
    aConnexion->RepondreNonTrouve();
    return;
  }
  aConnexion->SetFluxContenu(std::move(flux));
  aConnexion->SetTypeContenu(TypeMime(ExtensionSansPoint(nom)));
  aConnexion->SetDateModification(FDateApplication);
  if (!OptionsCommunProduitsFichiersInternet().ActiverLectureRessource) {
    aConnexion->InterdireCache();
  } else if (EstCssOuJs(nom)) {
    aConnexion->AutoriserCacheJusquA(FDateApplication + kJoursCacheFichiersVersionnes);
  } else {
    aConnexion->AutoriserCache();
    if (!entree->CRC().empty()) aConnexion->SetETag("\"" + entree->CRC() + "\"");
  }
  aConnexion->SetVary("Accept-Encoding");
}

// --- TTraitementRequeteFichierTraduction ---

TTraitementRequeteFichierTraduction::TTraitementRequeteFichierTraduction(
    TGestionnaireTraductionHttp* AGestionnaireTraductionHttp)
    : FGestionnaireTraductionHttp(AGestionnaireTraductionHttp) {}

TTraitementRequeteFichierTraduction::TTraitementRequeteFichierTraduction(
    TGestionnaireTraductionHttp* AGestionnaireTraductionHttp, TDateTime aDateApplication)
    : TTraitementRequeteFichierHttp(aDateApplication), FGestionnaireTraductionHttp(AGestionnaireTraductionHttp) {}

void TTraitementRequeteFichierTraduction::ComposerReponse(IConnexionHttp* aConnexion) {
  std::string nom, crc;
  uint8_t espace = 0;
  const bool versionValide = DecoderUrl(aConnexion->GetUrl(), nom, espace, crc);
  aConnexion->GetSuivi()->NomAppel = nom;
  // A stale checksum names a script that no longer exists: 404, even to a revalidation.
  std::string page;
  if (versionValide && FGestionnaireTraductionHttp && FGestionnaireTraductionHttp->GetCRC32(espace) == crc)
    page = FGestionnaireTraductionHttp->GetPage(espace);
  if (page.empty()) {
    aConnexion->RepondreNonTrouve();
    return;
  }
  if (!DoitEnvoyer(aConnexion, nullptr)) {
    aConnexion->RepondreNonModifie();
    return;
  }
  aConnexion->SetTexteReponse(page);
  aConnexion->SetTypeContenu(TypeMime(ExtensionSansPoint(nom)));
  aConnexion->SetDateModification(FDateApplication);
  ReponseCachable(aConnexion, nom);
  aConnexion->SetVary("Accept-Encoding");
}

// --- TFiltreRequeteFichierTraduction ---

bool TFiltreRequeteFichierTraduction::EstConcernePar(const std::string& aUrl) {
  const size_t premier = aUrl.find('/');
  if (premier == std::string::npos) return false;
  const size_t second = aUrl.find('/', premier + 1);
  if (second == std::string::npos || aUrl.find('/', second + 1) != std::string::npos) return false;
  const std::string_view segment = std::string_view(aUrl).substr(premier + 1, second - premier - 1);
  return std::string_view(aUrl).substr(second + 1) == "traductions.js" && CommenceParSansCasseAscii(segment, "E_") &&
         segment.find("_C_") != std::string_view::npos;
}

}  // namespace korvo
