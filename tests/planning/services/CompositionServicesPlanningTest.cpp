// A planning base's proxy list prepared for remote calls: a call from the bytes with its annex data, committed and
// written, or in simulation and left without trace; other annex data refused.
#include "planning/services/CompositionServicesPlanning.h"

#include <gtest/gtest.h>

#include "ClientOctetsEssai.h"
#include "CompositionServicesEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "SourceUtilisateursEssai.h"
#include "bases/ServiceFichierExterne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/services/I_ServiceParametresTemps.h"
#include "planning/services/ImplServicesImportsCP.h"
#include "planning/services/ImplServicesParametresCP.h"
#include "planning/services/ServiceClasse.h"
#include "planning/stockage/NetBaseZK.h"

namespace korvo::tests {
namespace {

TEST(CompositionServicesPlanning, AppelsAvecDonneesAnnexes) {
  DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  ASSERT_FALSE(net.Creer((dossier / "Lycee.zek").string()));
  TListeProxiesServicesInvocables liste;
  TRef<TSourceUtilisateursEssai> source = TSourceUtilisateursEssai::Standard();
  ComposerServicesPlanningEssai(&liste, &net, xi.get(), nullptr, TRef<ISourceUtilisateurs>(source));
  ASSERT_TRUE(liste.GestionDonneesAnnexes());

  // The supervisor's order.
  TRef<TGestionUtilisateurConnecte> utilisateur(
      CreerRef<TGestionUtilisateurConnecte>(TRef<ISourceUtilisateurs>(source)));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(utilisateur.get()));
  TypeContexteUtilisateurConnecte c;
  c.IdentConnexion = 1;
  c.IdentUtilisateur = 101;
  utilisateur->SetContexte(c);

  const std::string simulation = "SIMULATION";
  TRef<IServiceSauvegarde> simule =
      ClientOctets<IServiceSauvegarde>(&liste, TypeOctets(simulation.begin(), simulation.end()));
  const int32_t avant = xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde();
  simule->ModifierCompteurDerniereSauvegarde(false, avant + 1);
  EXPECT_EQ(xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), avant);
  EXPECT_FALSE(net.EstModifiee());

  ClientOctets<IServiceSauvegarde>(&liste)->ModifierCompteurDerniereSauvegarde(false, avant + 1);
  EXPECT_EQ(xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), avant + 1);

  // Other annex data: refused, the method not called.
  TRef<IServiceSauvegarde> inconnu = ClientOctets<IServiceSauvegarde>(&liste, TypeOctets{1, 2, 3});
  EXPECT_THROW(inconnu->ModifierCompteurDerniereSauvegarde(false, avant + 5), Exception);
  EXPECT_EQ(xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), avant + 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  liste.Vider();
}

}  // namespace
}  // namespace korvo::tests
