// The services of this library over a planning base, as the base's local-service registry creates them, for the
// tests that run without the entity services.
#pragma once

#include <tuple>
#include <utility>

#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/GardeAppelsDistants.h"
#include "planning/services/ImplServiceZK_Classe.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ImplServiceZK_ParametresTemps.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ImplServicesParametresZK.h"

namespace korvo::tests {

inline void ComposerServicesPlanningEssai(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiZK* ABase,
                                          TRef<IServiceFichierExterne> AFichiers, TRef<ISourceUtilisateurs> ASource) {
  PreparerListeServicesPlanning(AListe, ABase);
  TRef<TGardeAppelsDistants> administrateur(CreerRef<TGardeAppelsDistants>(ASource));
  TRef<TGardeAppelsDistants> garde(CreerRef<TGardeAppelsDistants>(ASource, true));
  std::ignore = TServiceInvocable::CreerService<TServiceArchivage>(AListe, nullptr, ABase->ParametresArchivage, ABase,
                                                                   administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceSauvegarde>(AListe, ABase->ParametresSauvegardeMonoposte,
                                                                    ABase->ParametresSauvegarde, ABase, administrateur);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresStatutProfesseur>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresConfiguration>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresTemps>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresIndispoParDefaut>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresPropriete>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceParametresNotation>(AListe, ANetBase, ABase, garde);
  std::ignore = TServiceInvocable::CreerService<TServiceRapportDImport>(AListe, ABase, std::move(AFichiers));
  std::ignore = TServiceInvocable::CreerService<TServiceSourceImportAuto>(AListe, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceClasse>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceCours>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceRessource>(AListe, ANetBase, ABase);
  std::ignore = TServiceInvocable::CreerService<TServiceFichierParametreUtilisateur>(
      AListe, ANetBase, ABase, std::move(ASource), administrateur);
}

}  // namespace korvo::tests
