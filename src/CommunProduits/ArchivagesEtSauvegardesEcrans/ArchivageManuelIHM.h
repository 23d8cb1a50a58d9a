// The commands "Archiver et compacter une base" and "Récupérer une base" of the server's window: the file dialogs
// that choose the base, the zip and its options, the archive and the destination, then the build of the archive
// under a wait window or the extraction. A base is designated by its rank in the list of loaded bases. Cancelling
// any dialog changes nothing. A zip chosen in place of a base file, or a destination that is the file of a loaded
// base, is refused; an existing destination is replaced only after the user's confirmation. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardes/ArchivageManuel.h"

namespace korvo {

KORVO_RS(ArchivageManuelIHM, ZipSurBase, "Le fichier %s est une base : il ne peut pas recevoir l'archive.");
KORVO_RS(ArchivageManuelIHM, DestinationChargee, "La base %s est ouverte : elle ne peut pas être remplacée.");

bool ArchiverEtCompacterBase(int32_t ARang);
// The zip comes back empty when either dialog was cancelled.
void ChoisirBaseAArchiver(int32_t ARang, std::string& ABase, TypeChoixRecuperation& AChoix, std::string& AZip);
// Names compared without folders, case kept; the question only when the base of the rank has unsaved changes.
void ProposerEnregistrementBase(int32_t ARang, const std::string& AFichier);
// The build under a wait window showing the caption when asked.
bool ArchiverBaseNonChargee(const std::string& ABase, const std::string& AZip, const std::string& ACaption,
                            bool AFenetreAttente, const TypeChoixRecuperation& AChoix);
bool RecupererArchive(bool ABaseChargee, int32_t ARang, std::string AArchive, std::string& ADestination);
void ChoisirArchiveARecuperer(int32_t ARang, std::string& ADestination, std::string& AArchive);

}  // namespace korvo
