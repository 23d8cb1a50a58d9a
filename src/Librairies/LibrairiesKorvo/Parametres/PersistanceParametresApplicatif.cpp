#include "Librairies/LibrairiesKorvo/Parametres/PersistanceParametresApplicatif.h"

#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvFile.h"
#include "Librairies/LibrairiesKorvo/Fichiers/KvPath.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "platform/Dossiers.h"

namespace korvo {

KORVO_RS(PersistanceParametresApplicatif, ModeleNonEnregistre, "Modèle des paramètres %s non enregistré");
KORVO_RS(PersistanceParametresApplicatif, FichierEndommage,
         "Fichier de paramètres %s endommagé (%s), mis de côté : %s");

namespace fs = std::filesystem;

namespace {

// A section without a readable "VERSION" is of the first version.
int32_t VersionDe(const TNoeudXml& ASection) {
  int32_t v = 0;
  if (auto texte = ASection.Attribut("VERSION"); !texte || !EssayerChaineEnEntier(*texte, v)) return 1;
  return v;
}

std::string NomFichierProgramme() {
  return ChangeFileExt(ExtractFileName(TCmdLine::ParamStr(0)), ExtensionParametresApplicatif);
}

// The file an argument names: beside the program when empty, in a folder when it ends with a separator.
std::string FichierParametres(const std::string& AFichierOuDossier) {
  if (AFichierOuDossier.empty()) return (plateforme::DossierProgramme() / NomFichierProgramme()).string();
  if (AFichierOuDossier.back() == '/') return AFichierOuDossier + NomFichierProgramme();
  return AFichierOuDossier;
}

}  // namespace

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(std::string ARepertoire,
                                                                   IRecuperateurConfiguration* ARecuperateur,
                                                                   TypeVersion AVersion, std::string ANomFichier)
    : TObjetInterfacable(true), FRecuperateur(ARecuperateur), FVersion(std::move(AVersion)) {
  if (ANomFichier.empty()) ANomFichier = NomFichierProgramme();
  FNomFichier = (fs::path(ARepertoire) / ANomFichier).string();
  Charger();
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const std::string& AFichierOuDossier,
                                                                   IRecuperateurConfiguration* ARecuperateur)
    : TObjetInterfacable(true), FNomFichier(FichierParametres(AFichierOuDossier)), FRecuperateur(ARecuperateur) {
  Charger();
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(IInformationApplication& AInformationApplication,
                                                                   IRecuperateurConfiguration* ARecuperateur)
    : TObjetInterfacable(true),
      FNomFichier((fs::path(AInformationApplication.GetRepertoireDonnees()) / NomFichierProgramme()).string()),
      FRecuperateur(ARecuperateur),
      FVersion(AInformationApplication.GetVersion()) {
  Charger();
}

void TPersistanceParametresApplicatif::Charger() {
  FDocument.reset();
  if (TFile::Exists(FNomFichier)) {
    std::string erreur;
    try {
      FDocument = TDocumentXml::ChargerFichier(FNomFichier);
      if (!FDocument || !FDocument->Racine())
        erreur = "Erreur Lecture Fichier XML";
      else if (FDocument->Racine().Nom() != RacineModele)
        erreur = "root invalide";
    } catch (const std::exception& e) {
      erreur = e.what();
    }
    if (!erreur.empty()) {
      FDocument.reset();
      // Never deleted: the damaged file is set aside (one copy, the latest) and the sections start from their
      // defaults or the model; the next save writes a new file.
      const std::string aCote = FNomFichier + SuffixeParametresEndommages;
      std::error_code ec;
      fs::rename(FNomFichier, aCote, ec);
      JournaliserEchec(
          "Application",
          Format(PersistanceParametresApplicatif_RS_FichierEndommage, {FNomFichier, erreur, ec ? ec.message() : aCote}),
          erreur);
    }
  }
  if (!FDocument) {
    FDocument = std::make_unique<TDocumentXml>();
    FDocument->SetRacine(FDocument->CreerElement(RacineModele));
  }
}

TNoeudXml TPersistanceParametresApplicatif::Section(TNoeudXml ARacine, const std::string& ANom) {
  for (TNoeudXml n = ARacine ? ARacine.PremierEnfant() : TNoeudXml(); n; n = n.Suivant())
    if (n.EstElement() && n.Nom() == ANom) return n;
  return {};
}

bool TPersistanceParametresApplicatif::LireSectionParametres(const std::string& ANom, TNoeudXml& ASection,
                                                             int32_t& AVersion, bool& ADepuisModele) {
  ADepuisModele = false;
  AVersion = 0;
  ASection = Section(FDocument->Racine(), ANom);
  if (!ASection) {
    if (!FModeleCharge) {
      FModeleCharge = true;
      if (FRecuperateur) FModele = FRecuperateur->ChargerModele();
    }
    if (FModele) ASection = Section(FModele->Racine(), ANom);
    ADepuisModele = static_cast<bool>(ASection);
  }
  if (ASection) AVersion = VersionDe(ASection);
  return static_cast<bool>(ASection);
}

void TPersistanceParametresApplicatif::EcrireSectionParametres(const std::string& ANom, int32_t AVersion,
                                                               TNoeudXml& ASection, bool ARecreer) {
  ASection = Section(FDocument->Racine(), ANom);
  if (ASection && ARecreer) {
    ASection.Retirer();
    ASection = {};
  }
  if (!ASection) ASection = FDocument->Racine().AjouterEnfant(FDocument->CreerElement(ANom));
  if (AVersion != 0) ASection.SetAttribut("VERSION", std::to_string(AVersion));
}

bool TPersistanceParametresApplicatif::EnregistrerParametres() {
  try {
    if (FVersion)
      FDocument->Racine().SetAttribut("VERSION", FVersion->EnChaine("."));
    else if (auto information = GetInformationApplication())
      FDocument->Racine().SetAttribut("VERSION", information->GetVersion().EnChaine("."));
    std::error_code ec;
    fs::create_directories(fs::path(FNomFichier).parent_path(), ec);
    if (!FDocument->Sauver(FNomFichier)) return false;
  } catch (...) {
    return false;
  }
  // The model follows the file; the file is saved whatever becomes of the model.
  try {
    if (FRecuperateur) FRecuperateur->EnregistrerModele(*FDocument);
  } catch (const std::exception&) {
    JournaliserExceptionCourante("Application",
                                 Format(PersistanceParametresApplicatif_RS_ModeleNonEnregistre, {FNomFichier}));
  }
  return true;
}

}  // namespace korvo
