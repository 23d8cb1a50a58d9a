// The data server's state machine against the controller program (a real process) through the link's client: from
// the stored link settings, the machine connects, logs in with this data server's GUID and sealed credential (no
// window: no second pair), identifies its planning in the copy it receives, tells the controller it is launched here
// and, its record naming no base file, waits without a base; a credential the controller refuses suspends the search.
#include <gtest/gtest.h>

#include <algorithm>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "ProcessusControleur.h"
#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"
#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

class MachineAEtatsControleur : public ::testing::Test {
 protected:
  void SetUp() override {
    TCleInstallation::DefinirChemin(FDossier.Chemin() / "cle-installation");
    ASSERT_TRUE(FControleur.Lancer());
    FJeton = FControleur.EmettreJeton(FControleur.GUID);
    ASSERT_EQ(FJeton.size(), 64u);
  }
  void TearDown() override { TCleInstallation::DefinirChemin({}); }

  // The machine of a data server whose link settings carry that credential, run until it rests in one of the states.
  std::vector<int> Derouler(const std::string& jeton, std::initializer_list<TypeEtatZkServeur> fins,
                            std::vector<std::string>& arrets, TypeServeurDonnees& enregistrement) {
    TParametresConnexionControleur p;
    p.RechercheUdp = false;
    p.Adresse = "127.0.0.1";
    p.PortTcp = std::to_string(FControleur.PortTcp);
    p.PortUdp = std::to_string(FControleur.PortUdp);
    p.Empreinte = FControleur.Empreinte;
    p.GUID = FControleur.GUID;
    p.SetCredentiel(jeton);
    const std::filesystem::path fichier = FDossier.Chemin() / "controleur.lien";
    p.Ecrire(fichier);

    TGestionnaireInvocateursMultiples application;
    TRef<TListeNetBases> liste = CreerRef<TListeNetBases>(8, CreerRef<TInstanciateurBaseServeur>(application).get());
    TProprio<TModuleServeurDonneesZK> module = CreerProprio<TModuleServeurDonneesZK>(nullptr, &application, "ZK", "");
    TRef<TGestionnaireInterlocuteurs> interlocuteurs(CreerRef<TGestionnaireInterlocuteurs>(true));
    std::vector<int> route{EHS_DeconnecteDuControleur};
    {
      TLienControleurServeurDonnees lien(fichier, *module, *interlocuteurs);
      TClientControleurMachine client(lien);
      TRef<TInformationsMachineAEtats> informations = CreerRef<TInformationsMachineAEtats>();
      RenseignerPaireServeur(*informations, p);
      TContexteMachineAEtatsServeur contexte(
          [&arrets](const std::string& titre, const std::string& message) { arrets.push_back(titre + "|" + message); },
          FControleur.GUID, *liste);
      TInterfaceMachineAEtatsSansAffichage ihm;
      TMachineAEtatsServeurZK::TDependances d;
      d.Application = &application;
      d.Client = &client;
      d.Serveur = &module->Serveur();
      d.Informations = informations.get();
      d.Interface = &ihm;
      d.Contexte = &contexte;
      d.ListeBases = liste.get();
      d.FichierTrace = CheminTraceEtats(FDossier.Chemin());
      TRef<TMachineAEtatsServeurZK> machine = CreerRef<TMachineAEtatsServeurZK>(d);
      InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(application)
          ->Ajouter(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(
              &route,
              [&route](const TEvenementChangementEtatMachineAEtatsServeurZK& e) { route.push_back(e.ANouveau); }));
      machine->Activer();
      const auto repos = [&] {
        bool fini = true;
        machine->Etape(fini);
        return fini && std::find(fins.begin(), fins.end(), machine->GetEtat()) != fins.end();
      };
      EXPECT_TRUE(AttendreCondition(repos, 30s)) << NomEtatZkServeur(machine->GetEtat());
      // The controller's view comes back in the copy.
      if (machine->GetEtat() == EHS_SansBase)
        EXPECT_TRUE(AttendreCondition(
            [&] {
              TXiServeurDonnees* serveurs = GetXiServeurDonnees();
              return serveurs && serveurs->LireSiExiste(serveurs->NumeroDeGUID(FControleur.GUID), enregistrement) &&
                     enregistrement.Etat == ES_Lance;
            },
            20s));
      machine->Desactiver();
      InvocateurEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>(application)
          ->Enlever(TMethode<TGestionnaireEvenement<TEvenementChangementEtatMachineAEtatsServeurZK>>(&route, nullptr));
    }
    interlocuteurs->Liberer();
    return route;
  }

  DossierTemporaire FDossier;
  TControleurLance FControleur;
  std::string FJeton;
};

TEST_F(MachineAEtatsControleur, SeLogueSIdentifieEtSeDeclareLance) {
  std::vector<std::string> arrets;
  TypeServeurDonnees enregistrement;
  const std::vector<int> route = Derouler(FJeton, {EHS_SansBase}, arrets, enregistrement);
  EXPECT_EQ(route, (std::vector<int>{2, 4, 5, 6, 7, 8, 10, 11, 12, 14}));
  EXPECT_TRUE(arrets.empty());
  EXPECT_EQ(enregistrement.Etat, ES_Lance);
  EXPECT_EQ(FControleur.Arreter(), 0);
}

TEST_F(MachineAEtatsControleur, CredentielRefuseSuspendLaRecherche) {
  std::vector<std::string> arrets;
  TypeServeurDonnees enregistrement;
  const std::vector<int> route = Derouler(std::string(64, '0'), {EHS_RechercheSuspendue}, arrets, enregistrement);
  EXPECT_EQ(route, (std::vector<int>{2, 4, 5, 6, 7, 8, 10, 11, 7, 8, 0, 1}));
  EXPECT_TRUE(arrets.empty());
  EXPECT_EQ(FControleur.Arreter(), 0);
}

}  // namespace
}  // namespace korvo::tests
