#include "CommunProduits/ArchivagesEtSauvegardes/InitialisationArchivages.h"

#include "CommunProduits/ArchivagesEtSauvegardes/ExtracteurArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/OrdreRechercherInfosArchive.h"
#include "CommunProduits/ArchivagesEtSauvegardes/Taches/AgentPurgeRepertoireSauvegarde.h"
#include "CommunProduits/ArchivagesEtSauvegardes/TachesBaseServie.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

namespace korvo {

void InitialiserArchivagesEtSauvegardes() {
  // The application-state controller finds its purge agents' factory here.
  if (!GetExtensionInterface<IFabriqueAgentPurge>())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueAgentPurge::IID, static_cast<IFabriqueAgentPurge*>(CreerRef<TFabriqueAgentPurge>(true).get()));
  // The served bases' instanciator gives each base its automatic backup through this factory.
  if (!GetExtensionInterface<IFabriqueTachesBaseServie>())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IFabriqueTachesBaseServie::IID,
        static_cast<IFabriqueTachesBaseServie*>(CreerRef<TFabriqueTachesBaseServie>(true).get()));
  EnregistrerFabriqueExtracteurArchiveBase();
  // Clients ask for the inventory of backups and archives.
  InitialiserOrdreRechercherInfosArchive();
}

}  // namespace korvo
