#include "planning/services/CompositionServicesPlanning.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/services/ArrayOfCardinal.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/GestionDonneesAnnexesBaseXi.h"
#include "planning/services/ImplServiceZK_Classe.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ImplServicesParametresZK.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void InitialiserServicesPlanning() {
  UneSeuleFois([] {
    InitialiserResultatBaseZK();
    InitialiserResultatDebug();
    InitialiserArrayOfCardinal();
    InitialiserGestionDonneesAnnexesBaseXi();
  });
}

void ComposerServicesPlanning(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiZK* ABase,
                              TRef<IServiceFichierExterne> AFichiers, TRef<ISourceUtilisateurs> ASource) {
  InitialiserServicesPlanning();
  InscrireDroitsUtilisateur();
  TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(ASource));
  TRef<TGardeAppelsDistants> gardeModification(CreerRef<TGardeAppelsDistants>(ASource, true));
  ComposerServicesParametresZK(AListe, ANetBase, ABase, gardeModification);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresTemps>(AListe, ANetBase, ABase, gardeModification);
  // Each service lives as long as its proxies in the list.
  std::ignore =
      TServiceInvocable::CreerService<TServiceArchivage>(AListe, nullptr, ABase->ParametresArchivage, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceSauvegarde>(AListe, ABase->ParametresSauvegardeMonoposte,
                                                                    ABase->ParametresSauvegarde, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceRapportDImport>(AListe, ABase, std::move(AFichiers));
  std::ignore = TServiceInvocable::CreerService<TServiceSourceImportAuto>(AListe, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceRessource>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceClasse>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceCours>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceFichierParametreUtilisateur>(AListe, ANetBase, ABase,
                                                                                     std::move(ASource), garde);
  AListe->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(ABase).release());
}

}  // namespace korvo
