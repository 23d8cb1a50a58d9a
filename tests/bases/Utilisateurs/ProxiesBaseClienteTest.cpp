// The copy of a program publishes its user base with a remote proxy list towards the controller (interlocutor of
// kind 8), filled by the network layer's factory for base type 2 and client kind 16; the copy's services then reach
// the controller's base, and its own transactions run in simulation.
#include <gtest/gtest.h>

#include "BaseTransEssai.h"
#include "BaseUTIEssai.h"
#include "DossierTemporaire.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/ProxiesBaseCliente.h"

namespace korvo::tests {
namespace {

// Kind 8: the controller link. The factory hands out the master base's own service proxies.
class TControleurEssai : public TObjetInterfacable,
                         public virtual IGestionnaireInterlocuteurs,
                         public virtual IInterlocuteur,
                         public virtual IFabriqueProxiesDistants {
  KORVO_CLASSE(TControleurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs, IInterlocuteur, IFabriqueProxiesDistants)
 public:
  explicit TControleurEssai(TListeProxiesServicesInvocables* maitre) : TObjetInterfacable(false), FMaitre(maitre) {}
  TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) override {
    return genre == 8 ? TRef<IInterlocuteur>(this) : nullptr;
  }
  void Envoyer(TOrdreReseau*, bool, int32_t) override {}
  void RemplirProxiesDistants(TListeProxiesServicesInvocables* liste, IInterlocuteur* interlocuteur, int32_t typeDeBase,
                              int32_t typeDeClient, TGestionnaireInvocateursMultiplesCS* gestionnaire) override {
    ++Remplissages;
    TypeDeBase = typeDeBase;
    TypeDeClient = typeDeClient;
    AvecGestionnaire = gestionnaire != nullptr;
    EXPECT_EQ(interlocuteur, static_cast<IInterlocuteur*>(this));
    for (const TRef<IProxyServiceInvocable>& p : FMaitre->TableauProxies(typeDeClient)) liste->AjouterProxy(p.get());
  }
  int Remplissages = 0, TypeDeBase = 0, TypeDeClient = 0;
  bool AvecGestionnaire = false;

 private:
  TListeProxiesServicesInvocables* FMaitre;
};

TEST(ProxiesBaseCliente, LaCopiePublieeAtteintLesServicesDuControleur) {
  DossierTemporaire dossier;
  TCleInstallationEssai cle{dossier.Chemin()};
  TBaseUTIEssai maitre;
  maitre->CreerArticlesInitiaux(false);
  TRef<IResultat> erreurs;
  const std::vector<uint8_t> octets = maitre->EcrireDansOctets(erreurs);
  TProprio<TControleurEssai> controleur(korvo::Creer<TControleurEssai>(maitre->GetListeProxiesLocale()));
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionnaireInterlocuteurs::IID, IFabriqueProxiesDistants::IID},
                                                      static_cast<IGestionnaireInterlocuteurs*>(controleur.get()));
  {
    TRef<TGestionBaseUtilisateurs> gestion(korvo::CreerRef<TGestionBaseUtilisateurs>(
        TRef<IInstanciateurBase>(korvo::CreerRef<TInstanciateurBaseUTIZKClient>(kGenreBaseUTICopie))));
    ASSERT_FALSE(gestion->RemplacerContenuDepuisOctets(octets));
    EXPECT_EQ(controleur->Remplissages, 1);
    EXPECT_EQ(controleur->TypeDeBase, 2);
    EXPECT_EQ(controleur->TypeDeClient, 16);
    EXPECT_TRUE(controleur->AvecGestionnaire);
    TBaseXiUTI* copie = gestion->GetBaseUtilisateurs();
    ASSERT_TRUE(gestion->GetNetBaseUtilisateurs()->GetListeProxiesDistante());
    EXPECT_TRUE(gestion->GetNetBaseUtilisateurs()->EstCopieCliente());
    // A call of the copy changes the controller's base.
    TRef<IServiceUtilisateur> service = GetServiceUtilisateur(copie);
    ASSERT_TRUE(service);
    service->ModifierNom(maitre.Utilisateurs()->NumeroSuperviseur(), "Chef");
    EXPECT_EQ(maitre.Utilisateurs()->Contenu(maitre.Utilisateurs()->NumeroSuperviseur())->Nom, "Chef");
    TRef<ITransactionBase> t = copie->CreerTransaction(false);
    EXPECT_TRUE(t->EnSimulation());
    t->Rollback();
    // Read again, the copy gets a fresh remote list.
    ASSERT_FALSE(gestion->RemplacerContenuDepuisOctets(octets));
    EXPECT_EQ(controleur->Remplissages, 2);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
}

TEST(ProxiesBaseCliente, SansCoucheReseauLaListeDistanteEstRefusee) {
  EXPECT_THROW((void)korvo::Creer<TProxiesServicesDistantsClientUTI>(nullptr, nullptr), Exception);
}

}  // namespace
}  // namespace korvo::tests
