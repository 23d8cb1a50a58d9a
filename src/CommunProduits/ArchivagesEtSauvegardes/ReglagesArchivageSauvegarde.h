// What the backup and archive settings window computes without its controls: the count of backups a day in words,
// the next archive for a time entered, the range of the number of archives kept, and the refusal of destination
// folders on network file systems under a system service. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

KORVO_RS(ReglagesArchivageSauvegarde, UneSauvegarde, "(soit 1 sauvegarde)");
KORVO_RS(ReglagesArchivageSauvegarde, NSauvegardes, "(soit %d sauvegardes)");
KORVO_RS(ReglagesArchivageSauvegarde, ValeurInvalide, "Valeur invalide : vous devez saisir une valeur comprise entre");
KORVO_RS(ReglagesArchivageSauvegarde, Et, "et");
KORVO_RS(ReglagesArchivageSauvegarde, RepertoireReseau,
         "Un service a été créé pour ce planning. Les répertoires de sauvegarde et d'archivage ne peuvent donc pas "
         "être sur un lecteur réseau.");

inline constexpr int32_t kNombreArchivesMin = 1;
inline constexpr int32_t kNombreArchivesMax = 30;

// "(soit 1 sauvegarde)" below 2, else "(soit N sauvegardes)".
std::string TexteNombreSauvegardes(int32_t AFrequence);
// Today at the time of day, one day later when that moment is already past.
TDateTime DateProchainArchivage(TDateTime AHeure, TDateTime AMaintenant);
bool NombreArchivesAdmis(int32_t ANombre);
// "Valeur invalide : vous devez saisir une valeur comprise entre 1 et 30."
std::string TexteNombreArchivesInvalide();
// Whether the folder (or its nearest existing parent) lies on NFS, SMB/CIFS or a FUSE file system; false when
// nothing of the path can be examined.
bool RepertoireSurReseau(const std::string& ARepertoire);

}  // namespace korvo
