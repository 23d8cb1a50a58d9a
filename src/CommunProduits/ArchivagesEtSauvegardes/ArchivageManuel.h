// Manual archiving of a base file and recovery of a base from an archive, without their dialogs: the filters and
// names the dialogs propose, the options of the four check boxes, the build of a base file's archive (loaded or
// not) and the extraction of an archive into a chosen base file. Main thread only.
#pragma once

#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/EmplacementAArchiver.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class IProgression;

KORVO_RS(ArchivageManuel, FichiersZekora, "Fichiers Zekora");
KORVO_RS(ArchivageManuel, FichiersArchives, "Fichiers archives");
KORVO_RS(ArchivageManuel, TitreChoixBase, "Choix de la base à archiver");
KORVO_RS(ArchivageManuel, TitreChoixZip, "Choix du répertoire où archiver et compacter la base");
KORVO_RS(ArchivageManuel, OptionsCompactage, "Options de compactage");
KORVO_RS(ArchivageManuel, AvecDocumentsJoints, "Avec les documents joints");
KORVO_RS(ArchivageManuel, AvecLettresTypes, "Avec les lettres types");
KORVO_RS(ArchivageManuel, AvecCourriersEnvoyes, "Avec les courriers envoyés");
KORVO_RS(ArchivageManuel, AvecPhotos, "Avec les photos");
KORVO_RS(ArchivageManuel, Compactage, "Compactage de la base en cours...");
KORVO_RS(ArchivageManuel, TitreChoixArchive, "Choix d'une archive à récupérer");
KORVO_RS(ArchivageManuel, TitreChoixDestination, "Choix du répertoire où décompacter l'archive");
KORVO_RS(ArchivageManuel, EnregistrerBase, "Désirez-vous enregistrer votre base ?");
KORVO_RS(ArchivageManuel, ZipEstLaBase, "le fichier %s est la base elle-même");
KORVO_RS(ArchivageManuel, EchecArchivage, "Archivage de %s dans %s impossible : %s");

inline constexpr const char* kExtensionBase = ".zek";
inline constexpr const char* kExtensionZip = ".zip";

// The label, " (*<ext>)|*<ext>": "Fichiers Zekora (*.zek)|*.zek".
std::string FiltreExtension(const TChaineRessource& ALibelle, const std::string& AExtension);
// The extension with its dot replaced by "(" and followed by ")": "Lycee.zek" gives "(zek)"; empty without one.
std::string ExtensionEntreParentheses(const std::string& AFichier);
// The base path without its extension, its extension in parentheses, ".zip": "/bases/Lycee.zek" gives
// "/bases/Lycee(zek).zip".
std::string NomZipPropose(const std::string& ABase);
// The archive path without ".arch.zip" (any case) or its last extension, "_Archive", ".zek": "Lycee.ARCH.ZIP" gives
// "Lycee_Archive.zek".
std::string NomRecuperationPropose(const std::string& AArchive);
// Leading blanks and control characters removed.
std::string SansBlancsDeTete(const std::string& ATexte);
// Whether the name parts (without folders) are equal, case kept.
bool MemeNomDeFichier(const std::string& AFichier, const std::string& AAutre);

// The options of the manual archive from its four boxes; the Internet category always, never the journal nor the
// profiles.
TypeChoixRecuperation ChoixArchivageManuel(bool AAvecPhotos, bool AAvecLettresTypes, bool AAvecCourriersEnvoyes,
                                           bool AAvecDocumentsJoints);

// Builds the archive of a base file (loaded at the current rank or not) into the zip. The zip is written beside
// under a temporary name and replaces a file of that name only once complete, so a failed build leaves the former
// one whole; a zip that is the base file itself is refused. False on any failure, with its message (the base, the zip,
// the cause) in `AErreur` and in the journal.
bool ArchiverBaseNonChargee(const std::string& ABase, const std::string& AZip, const TypeChoixRecuperation& AChoix,
                            IProgression* AProgression = nullptr, std::string* AErreur = nullptr);

// Extracts the archive as the destination file: its folder, the name without extension as the new base name, its
// extension as the base extension; the associated folders beside it under the new name. False with the extraction's
// message in `AMessage`.
bool RecupererArchiveVers(const std::string& AArchive, const std::string& ADestination, bool ABaseChargee,
                          std::string* AMessage = nullptr);

}  // namespace korvo
