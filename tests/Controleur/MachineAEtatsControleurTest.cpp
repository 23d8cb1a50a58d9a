// The data server's state machine against the controller program (a real process) through the link's client: from
// the stored link settings, the machine connects, logs in with this data server's GUID and sealed credential (no
// window: no second pair), identifies its planning in the copy it receives, tells the controller it is launched here
// and, its record naming no base file, waits without a base; an identification given as pair 2 is checked by the
// controller against its user base; a credential or an identification the controller refuses suspends the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "DossierTemporaire.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "ProcessusControleur.h"
#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"
#include "ServeurGraphique/Demarrage/ContexteMachineAEtatsServeur.h"
#include "ServeurGraphique/Demarrage/I_UtilisateurConnecte.h"
#include "ServeurGraphique/Demarrage/InterfaceMachineAEtatsSansAffichage.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "serveur/InstanciateurBaseServeur.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

// The user connected to the window, as the machine sets it.
class TUtilisateurEssai : public TObjetInterfacable, public virtual IUtilisateurConnecte {
  KORVO_CLASSE(TUtilisateurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IUtilisateurConnecte)
 public:
  TUtilisateurEssai() : TObjetInterfacable(false) {}
  uint32_t GetNumeroUtilisateur() override { return Numero; }
  void SetNumeroUtilisateur(uint32_t numero) override { Numero = numero; }
  TypeLoginChiffre GetLogin() override { return {}; }
  uint32_t Numero = 0;
};

class MachineAEtatsControleur : public ::testing::Test {
 protected:
  void SetUp() override {
    TCleInstallation::DefinirChemin(FDossier.Chemin() / "cle-installation");
    // The supervisor's password, set before the controller starts.
    std::string sortie;
    ASSERT_EQ(FControleur.Commande({"--definir-mot-de-passe-superviseur"}, "Sup3rviseur!\n", sortie), 0);
    ASSERT_TRUE(FControleur.Lancer());
    FJeton = FControleur.EmettreJeton(FControleur.GUID);
    ASSERT_EQ(FJeton.size(), 64u);
  }
  void TearDown() override { TCleInstallation::DefinirChemin({}); }

  // The machine of a data server whose link settings carry that credential, run until it rests in one of the states.
  std::vector<int> Derouler(const std::string& jeton, std::initializer_list<TypeEtatZkServeur> fins,
                            std::vector<std::string>& arrets, TypeServeurDonnees& enregistrement,
                            const std::string& login2 = {}, const std::string& motDePasse2 = {},
                            uint32_t* utilisateur = nullptr,
                            const std::function<void(const std::function<bool(TypeEtatZkServeur)>&)>& suite = {}) {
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
      // Pair 2: an identification given to the machine (as the window, or a service's stored login, gives it).
      if (!login2.empty()) {
        informations->SetLogin2(TypeLoginChiffre::De(login2));
        TypeMotDePasseChiffre motDePasse;
        motDePasse.Affecter(motDePasse2);
        informations->SetMotDePasse2(motDePasse);
      }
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
      TUtilisateurEssai connecte;
      d.UtilisateurConnecte = &connecte;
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
      if (utilisateur) *utilisateur = connecte.Numero;
      // Then what the test does, waiting for states in between.
      if (suite)
        suite([&](TypeEtatZkServeur attendu) {
          return AttendreCondition(
              [&] {
                bool fini = true;
                machine->Etape(fini);
                return machine->GetEtat() == attendu;
              },
              30s);
        });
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

TEST_F(MachineAEtatsControleur, IdentificationVerifieeParLeControleur) {
  std::vector<std::string> arrets;
  TypeServeurDonnees enregistrement;
  uint32_t utilisateur = 0;
  std::vector<int> route =
      Derouler(FJeton, {EHS_SansBase}, arrets, enregistrement, "SPR", "Sup3rviseur!", &utilisateur);
  EXPECT_EQ(route, (std::vector<int>{2, 4, 5, 6, 7, 8, 10, 11, 12, 14}));
  // The user of the identification is the one connected to the window.
  EXPECT_NE(utilisateur, 0u);
  // A wrong password, or an unknown user: refused by the controller, the search suspended.
  for (const auto& [login, motDePasse] :
       {std::pair<std::string, std::string>{"SPR", "faux"}, std::pair<std::string, std::string>{"INCONNU", "x"}}) {
    SCOPED_TRACE(login);
    route = Derouler(FJeton, {EHS_RechercheSuspendue}, arrets, enregistrement, login, motDePasse);
    EXPECT_EQ(route, (std::vector<int>{2, 4, 5, 6, 7, 8, 10, 11, 7, 8, 0, 1}));
  }
  EXPECT_TRUE(arrets.empty());
  EXPECT_EQ(FControleur.Arreter(), 0);
}

// The controller lost, and back on the same ports: the connection is tried again until it answers, the machine
// logs in again and the launch is told again.
TEST_F(MachineAEtatsControleur, ControleurRevenuApresUnePerte) {
  std::vector<std::string> arrets;
  TypeServeurDonnees enregistrement;
  const std::vector<int> route = Derouler(FJeton, {EHS_SansBase}, arrets, enregistrement, {}, {}, nullptr,
                                          [&](const std::function<bool(TypeEtatZkServeur)>& attendre) {
                                            const std::string portTcp = std::to_string(FControleur.PortTcp);
                                            const std::string portUdp = std::to_string(FControleur.PortUdp);
                                            FControleur.Tuer();
                                            EXPECT_TRUE(attendre(EHS_EnCoursDeConnexion));
                                            // At least one attempt refused before the controller comes back.
                                            AttendreCondition([] { return false; }, 1s);
                                            ASSERT_TRUE(FControleur.Lancer(portTcp, portUdp));
                                            EXPECT_TRUE(attendre(EHS_SansBase));
                                          });
  const std::vector<int> attendue{2, 4, 5, 6, 7, 8, 10, 11, 12, 14};
  ASSERT_GE(route.size(), attendue.size() * 2);
  EXPECT_EQ(std::vector<int>(route.begin(), route.begin() + 10), attendue);
  // Lost: searching again, the refused attempt tried again 5 s later (5, 2, 4, 5), then the same road to 14.
  EXPECT_EQ(std::vector<int>(route.begin() + 10, route.begin() + 16), (std::vector<int>{2, 4, 5, 2, 4, 5}));
  EXPECT_EQ(std::vector<int>(route.end() - 8, route.end()), (std::vector<int>{5, 6, 7, 8, 10, 11, 12, 14}));
  EXPECT_TRUE(arrets.empty()) << arrets.front();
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
