#include "CommunProduits/ArchivagesEtSauvegardes/InitialisationArchivages.h"

#include "CommunProduits/ArchivagesEtSauvegardes/AgentPurgeRepertoireSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

namespace korvo {

void InitialiserArchivagesEtSauvegardes() {
  // The application-state controller finds its purge agents' factory here.
  if (!GetExtensionInterface<IFabriqueAgentPurge>())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueAgentPurge::IID, static_cast<IFabriqueAgentPurge*>(CreerRef<TFabriqueAgentPurge>(true).get()));
  EnregistrerFabriqueExtracteurArchiveBase();
}

}  // namespace korvo
