#include "CommunProduits/ArchivagesEtSauvegardes/ArchivageManuel.h"

#include <filesystem>

#include "CommunProduits/ArchivagesEtSauvegardes/ConstructeurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Textes/Ascii.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffixeArchive = ".arch.zip";

}  // namespace

std::string FiltreExtension(const TChaineRessource& ALibelle, const std::string& AExtension) {
  return LireChaine(ALibelle) + " (*" + AExtension + ")|*" + AExtension;
}

std::string ExtensionEntreParentheses(const std::string& AFichier) {
  const std::string extension = fs::path(AFichier).extension().string();
  if (extension.empty()) return {};
  return "(" + extension.substr(1) + ")";
}

std::string NomZipPropose(const std::string& ABase) {
  fs::path sans(ABase);
  sans.replace_extension();
  return sans.string() + ExtensionEntreParentheses(ABase) + kExtensionZip;
}

std::string NomRecuperationPropose(const std::string& AArchive) {
  const size_t longueur = FinitParSansCasseAscii(AArchive, kSuffixeArchive)
                              ? kSuffixeArchive.size()
                              : fs::path(AArchive).extension().string().size();
  return AArchive.substr(0, AArchive.size() - longueur) + "_Archive" + kExtensionBase;
}

std::string SansBlancsDeTete(const std::string& ATexte) {
  size_t i = 0;
  while (i < ATexte.size() && static_cast<unsigned char>(ATexte[i]) <= ' ') ++i;
  return ATexte.substr(i);
}

bool MemeNomDeFichier(const std::string& AFichier, const std::string& AAutre) {
  return fs::path(AFichier).filename() == fs::path(AAutre).filename();
}

TypeChoixRecuperation ChoixArchivageManuel(bool AAvecPhotos, bool AAvecLettresTypes, bool AAvecCourriersEnvoyes,
                                           bool AAvecDocumentsJoints) {
  TypeChoixRecuperation choix;
  choix.AvecPhotos = AAvecPhotos;
  choix.AvecLettresType = AAvecLettresTypes;
  choix.AvecCourriersArchives = AAvecCourriersEnvoyes;
  choix.AvecDocumentsJoints = AAvecDocumentsJoints;
  choix.AvecInternetCategorie = true;
  choix.AvecJournalEvt = false;
  choix.AvecFichierProfils = false;
  return choix;
}

bool ArchiverBaseNonChargee(const std::string& ABase, const std::string& AZip, const TypeChoixRecuperation& AChoix,
                            IProgression* AProgression, std::string* AErreur) {
  try {
    std::error_code ec;
    if (fs::exists(AZip, ec) && fs::equivalent(ABase, AZip, ec))
      throw Exception(Format(ArchivageManuel_RS_ZipEstLaBase, {AZip}));
    TConstructeurArchiveBaseSansProfils constructeur(ABase, AChoix);
    constructeur.LancerConstruction(AZip, AProgression);
    return true;
  } catch (...) {
    const std::string message = Format(ArchivageManuel_RS_EchecArchivage, {ABase, AZip, MessageExceptionCourante()});
    if (AErreur) *AErreur = message;
    JournaliserEchec("Archivage", LireChaine(ArchivageManuel_RS_Compactage), message);
    return false;
  }
}

bool RecupererArchiveVers(const std::string& AArchive, const std::string& ADestination, bool ABaseChargee,
                          std::string* AMessage) {
  const fs::path destination(ADestination);
  std::string dossier = destination.parent_path().string();
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  std::string nom = destination.stem().string();
  return DecompacterArchive(AArchive, dossier, ABaseChargee, nom, destination.extension().string(), true, AMessage);
}

}  // namespace korvo
