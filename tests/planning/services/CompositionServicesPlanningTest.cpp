// The composition of the services over a stored planning base: the proxies and their client kinds, and a call
// from the bytes with its annex data, committed and written, or in simulation and left without trace.
#include "planning/services/CompositionServicesPlanning.h"
#include "planning/services/ServicesParametresZK.h"

#include <gtest/gtest.h>

#include "ClientOctetsEssai.h"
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

TEST(CompositionServicesPlanning, ProxiesEtAppelsAvecDonneesAnnexes) {
  DossierTemporaire dossier;
  std::unique_ptr<TBaseXiZK> xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>()));
  TNetBaseZK net(xi.get());
  ASSERT_FALSE(net.Creer((dossier / "Lycee.zek").string()));
  TListeProxiesServicesInvocables liste;
  TRef<TSourceUtilisateursEssai> source = TSourceUtilisateursEssai::Standard();
  ComposerServicesPlanning(&liste, &net, xi.get(), nullptr, TRef<ISourceUtilisateurs>(source));

  EXPECT_EQ(liste.Nombre(), 15);
  for (const TGUID& guid : {IServiceArchivage::IID, IServiceSauvegarde::IID, IServiceRapportDImport::IID,
                            IServiceSourceImportAuto::IID, IServiceFichierParametreUtilisateur::IID})
    EXPECT_EQ(liste.GetProxy(guid)->TypesClients(), MasqueClientsTous);
  for (const TGUID& guid :
       {IServiceParametresConfiguration::IID, IServiceParametresIndispoParDefaut::IID, IServiceParametresNotation::IID,
        IServiceParametresPropriete::IID, IServiceParametresStatutProfesseur::IID, IServiceRessource::IID,
        IServiceClasse::IID, IServiceCours::IID, IServiceParametresTemps::IID, IServiceEleve::IID})
    EXPECT_EQ(liste.GetProxy(guid)->TypesClients(), MasqueClientsPlanning);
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

  // A student's name changed from the bytes (an order without a user: the server's own work, every right).
  uint32_t eleve = 0;
  {
    TRef<ITransactionBase> t = xi->CreerTransaction(false);
    TypeEleve e;
    xi->XiEleve->InitialiserArticle(e);
    e.Nom = "Sand";
    eleve = xi->XiEleve->CreerArticle(e);
    t->Commit();
  }
  c.IdentUtilisateur = 0;
  utilisateur->SetContexte(c);
  ClientOctets<IServiceEleve>(&liste)->ModifierNom(eleve, "Dudevant");
  EXPECT_EQ(xi->XiEleve->Contenu(eleve)->Nom, "Dudevant");
  const auto message = [&] {
    try {
      ClientOctets<IServiceEleve>(&liste)->SupprimerPromotionsAffecteesHorsDate(TDateTime(), TDateTime(1.0));
    } catch (const Exception& ex) {
      return ex.Message();
    }
    return std::string();
  };
  // The student operation that tests no right of its own: refused to a consultation user before the service,
  // reaching it for the supervisor.
  c.IdentUtilisateur = 102;
  utilisateur->SetContexte(c);
  EXPECT_EQ(message(), "Droits insuffisants");
  c.IdentUtilisateur = 101;
  utilisateur->SetContexte(c);
  EXPECT_EQ(message(), "IServiceEleve.SupprimerPromotionsAffecteesHorsDate : opération non disponible sur ce serveur");

  // Other annex data: refused, the method not called.
  TRef<IServiceSauvegarde> inconnu = ClientOctets<IServiceSauvegarde>(&liste, TypeOctets{1, 2, 3});
  EXPECT_THROW(inconnu->ModifierCompteurDerniereSauvegarde(false, avant + 5), Exception);
  EXPECT_EQ(xi->ParametresSauvegarde->GetCompteurDerniereSauvegarde(), avant + 1);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  liste.Vider();
}

}  // namespace
}  // namespace korvo::tests
