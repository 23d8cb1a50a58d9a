#include "CommunProduits/ArchivagesEtSauvegardesEcrans/ArchivageManuelIHM.h"

#include <filesystem>
#include <vector>

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "Librairies/DialoguesKorvo/KvDialogueSystemeFichiers.h"
#include "Librairies/DialoguesKorvo/Patience.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

constexpr TOpenOptions kOuvertureBase = ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist;
constexpr TOpenOptions kOuvertureArchive = ofHideReadOnly | ofNoChangeDir | ofPathMustExist | ofFileMustExist;
constexpr TOpenOptions kDestination = ofHideReadOnly | ofNoChangeDir | ofPathMustExist;
constexpr TOpenOptions kSauvegardeZip = ofOverwritePrompt | ofHideReadOnly | ofEnableSizing;

std::string DossierDuRang(int32_t ARang) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  return liste ? liste->RepertoireBaseDuRang(ARang) : std::string();
}

bool MemeFichier(const std::string& A, const std::string& B) {
  std::error_code ec;
  if (A.empty() || B.empty()) return false;
  if (fs::exists(A, ec) && fs::exists(B, ec)) return fs::equivalent(A, B, ec);
  return fs::weakly_canonical(A, ec) == fs::weakly_canonical(B, ec);
}

// The file of a loaded base of the registered list, else empty.
bool EstFichierBaseChargee(const std::string& AFichier) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (!liste) return false;
  for (int32_t r = 0; r < liste->NombreRangs(); ++r)
    if (TNetBase* base = liste->NetBaseDuRang(r))
      if (base->EstChargee() && MemeFichier(base->GetChemin(), AFichier)) return true;
  return false;
}

void Informer(const std::string& AMessage) {
  AfficherMessageSimple(true, AMessage, {}, GenreMessageInformation, BoutonFermer);
}

}  // namespace

bool ArchiverEtCompacterBase(int32_t ARang) {
  std::string base, zip;
  TypeChoixRecuperation choix;
  ChoisirBaseAArchiver(ARang, base, choix, zip);
  if (zip.empty()) return false;
  return ArchiverBaseNonChargee(base, zip, LireChaine(ArchivageManuel_RS_Compactage), true, choix);
}

void ChoisirBaseAArchiver(int32_t ARang, std::string& ABase, TypeChoixRecuperation& AChoix, std::string& AZip) {
  ABase.clear();
  AZip.clear();
  const std::string dossier = DossierDuRang(ARang);
  std::string base;
  if (!TKvDialogueFichiers::ChoisirFichier(base, FiltreExtension(ArchivageManuel_RS_FichiersZekora, kExtensionBase),
                                           kExtensionBase, dossier, LireChaine(ArchivageManuel_RS_TitreChoixBase), {},
                                           kOuvertureBase, nullptr) ||
      base.empty())
    return;
  ProposerEnregistrementBase(ARang, base);
  std::string zip = NomZipPropose(base);
  const std::vector<std::string> libelles = {
      LireChaine(ArchivageManuel_RS_AvecDocumentsJoints), LireChaine(ArchivageManuel_RS_AvecLettresTypes),
      LireChaine(ArchivageManuel_RS_AvecCourriersEnvoyes), LireChaine(ArchivageManuel_RS_AvecPhotos)};
  std::vector<bool> coches(libelles.size(), false);
  if (!TKvDialogueFichiers::ChoisirFichierPourSauvegardeAvecBoitesACocher(
          zip, FiltreExtension(ArchivageManuel_RS_FichiersArchives, kExtensionZip), "zip",
          LireChaine(ArchivageManuel_RS_OptionsCompactage), libelles, coches, dossier,
          LireChaine(ArchivageManuel_RS_TitreChoixZip), kSauvegardeZip, nullptr) ||
      zip.empty())
    return;
  const std::string nettoyee = SansBlancsDeTete(base);
  // The archive is written beside under a temporary name and replaces the zip only once complete: never over a
  // base file.
  if (MemeFichier(zip, nettoyee) || EstFichierBaseChargee(zip)) {
    Informer(Format(ArchivageManuelIHM_RS_ZipSurBase, {zip}));
    return;
  }
  coches.resize(4, false);
  AChoix = ChoixArchivageManuel(coches[3], coches[1], coches[2], coches[0]);
  AZip = zip;
  ABase = nettoyee;
}

void ProposerEnregistrementBase(int32_t ARang, const std::string& AFichier) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  if (!liste || !MemeNomDeFichier(AFichier, liste->NomFichierBaseDuRang(ARang)) || !liste->BaseDuRangModifiee(ARang))
    return;
  if (AfficherConfirmation(LireChaine(ArchivageManuel_RS_EnregistrerBase), {}) == mrYes)
    std::ignore = EnregistrerBaseAffichee(ARang);
}

bool ArchiverBaseNonChargee(const std::string& ABase, const std::string& AZip, const std::string& ACaption,
                            bool AFenetreAttente, const TypeChoixRecuperation& AChoix) {
  bool resultat = false;
  auto construire = [&] { resultat = ArchiverBaseNonChargee(ABase, AZip, AChoix); };
  if (AFenetreAttente)
    FairePatienterStandard(ACaption, construire);
  else
    construire();
  return resultat;
}

bool RecupererArchive(bool ABaseChargee, int32_t ARang, std::string AArchive, std::string& ADestination) {
  ChoisirArchiveARecuperer(ARang, ADestination, AArchive);
  if (AArchive.empty() || ADestination.empty()) return false;
  if (EstFichierBaseChargee(ADestination)) {
    Informer(Format(ArchivageManuelIHM_RS_DestinationChargee, {ADestination}));
    return false;
  }
  // An existing base file is replaced only when the user says so.
  std::error_code ec;
  if (fs::exists(ADestination, ec) &&
      AfficherConfirmation(Format(GestionnaireNetBaseAffichee_RS_ConfirmerRemplacement, {ADestination}), {}) != mrYes)
    return false;
  std::string message;
  bool resultat = false;
  FairePatienterStandard(LireChaine(ExtracteurArchive_RS_Patientez),
                         [&] { resultat = RecupererArchiveVers(AArchive, ADestination, ABaseChargee, &message); });
  if (!resultat)
    AfficherMessageSimple(true, message, LireChaine(ExtracteurArchive_RS_TitreEchecDecompactage),
                          GenreMessageInformation, BoutonFermer);
  return resultat;
}

void ChoisirArchiveARecuperer(int32_t ARang, std::string& ADestination, std::string& AArchive) {
  ADestination.clear();
  if (AArchive.empty()) {
    std::string archive;
    if (!TKvDialogueFichiers::ChoisirFichier(
            archive, FiltreExtension(ArchivageManuel_RS_FichiersArchives, kExtensionZip), kExtensionZip,
            DossierDuRang(ARang), LireChaine(ArchivageManuel_RS_TitreChoixArchive), {}, kOuvertureArchive, nullptr)) {
      AArchive.clear();
      return;
    }
    AArchive = archive;
  }
  std::string destination = NomRecuperationPropose(AArchive);
  if (!TKvDialogueFichiers::ChoisirFichier(
          destination, FiltreExtension(ArchivageManuel_RS_FichiersZekora, kExtensionBase), kExtensionBase,
          fs::path(AArchive).parent_path().string(), LireChaine(ArchivageManuel_RS_TitreChoixDestination), {},
          kDestination, nullptr) ||
      destination.empty())
    return;
  ADestination = destination;
}

}  // namespace korvo
