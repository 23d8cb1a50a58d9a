// The registry of a planning base's local services: the planning services composed over the base, then the entity
// services, each reachable through the accessors.
#include "planning/entites/ProxiesServicesLocauxZK.h"

#include <gtest/gtest.h>

#include "DossierTemporaire.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

TEST(ProxiesServicesLocauxZK, ComposeLesServicesDePlanningPuisLesEntites) {
  DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  ASSERT_FALSE(net.Creer((dossier / "Lycee.zek").string()));
  TRef<ISourceUtilisateurs> source(TSourceUtilisateursEssai::Standard());
  TListeProxiesServicesInvocables planning;
  ComposerServicesPlanning(&planning, &net, xi.get(), nullptr, source);

  TProxiesServicesLocauxZK liste(xi.get(), &net, source);
  EXPECT_GE(liste.Nombre(), planning.Nombre());
  EXPECT_TRUE(liste.GetService<IServiceCours>());
  EXPECT_TRUE(liste.GetService<IServiceRessource>());
  EXPECT_TRUE(ServiceDemandeReservation(liste));
}

}  // namespace
}  // namespace korvo::tests
