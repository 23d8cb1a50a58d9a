// The data server's role, as the program composes it, against the controller program (a real process): from the
// link settings of its data folder the state machine on the idle step finds the controller, logs in with this data
// server's GUID and sealed credential, is launched on the controller and, without a display, connects nobody (the
// lock stays closed); a base opened while it waits is served once the record has a published name, the ready file
// then published; the tear-down tells the controller the data server stopped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ProcessusControleur.h"
#include "ServeurGraphique/Demarrage/ApplicationServeurModeServeur.h"
#include "ServeurGraphique/Demarrage/GestionLienControleur.h"
#include "ServeurGraphique/Demarrage/ImplVerrouillageApplicationZK.h"
#include "ServeurGraphique/Demarrage/MachineAEtatsServeurZK.h"
#include "bases/GestionnaireNetBaseAffichee.h"
#include "bases/Utilisateurs/AppelsServiceServeurDonnees.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/BoucleEvenements.h"
#include "serveur/ModuleServeurDonneesZK.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// The role with its link settings written into its data folder as an installation leaves them (before the step that
// reads them); its start runs the test, then ends the loop.
class TServeurDonneesEssai : public TApplicationServeurModeServeur {
  KORVO_CLASSE(TServeurDonneesEssai, TApplicationServeurModeServeur)
 public:
  void Demarrer() override {
    TApplicationServeurModeServeur::Demarrer();
    if (Action) Action(*this);
    Boucle().Poster([this] { Boucle().DemanderTerminaison(); });
  }
  // Idle steps until the machine rests in that state.
  bool Attendre(TypeEtatZkServeur etat, std::chrono::milliseconds delai = 30s) {
    return AttendreCondition(
        [&] {
          bool fini = true;
          EtapeInactivite(nullptr, fini);
          return fini && MachineAEtats()->GetEtat() == etat;
        },
        delai);
  }

  TParametresConnexionControleur Lien;
  std::function<void(TServeurDonneesEssai&)> Action;

 protected:
  // The link's settings written at the service step, before the machine reads them.
  void CreerControleServiceNT() override {
    TApplicationServeurModeServeur::CreerControleServiceNT();
    Lien.Ecrire(fs::path(GetInformationApplication()->GetRepertoireDonnees()) / NomFichierParametresLienControleur);
  }
};

class ServeurDonneesControleur : public ::testing::Test {
 protected:
  void SetUp() override {
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
    TCleInstallation::DefinirChemin(FDossier.Chemin() / "cle-installation");
    std::string sortie;
    ASSERT_EQ(FControleur.Commande({"--definir-mot-de-passe-superviseur"}, "Sup3rviseur!\n", sortie), 0);
    ASSERT_TRUE(FControleur.Lancer());
    setenv("KORVO_DOSSIER_DONNEES_COMMUNES", (FDossier.Chemin() / "communes").c_str(), 1);
    setenv("KORVO_DOSSIER_EXECUTION", (FDossier.Chemin() / "execution").c_str(), 1);
    TCmdLine::DefinirArguments({"zekora-serveur", "-Serveur", FControleur.GUID});
  }
  void TearDown() override {
    TCmdLine::DefinirArguments({});
    unsetenv("KORVO_DOSSIER_EXECUTION");
    unsetenv("KORVO_DOSSIER_DONNEES_COMMUNES");
    TCleInstallation::DefinirChemin({});
    plateforme::TBoucleEvenements::Principale().Reinitialiser();
  }
  TProprio<TServeurDonneesEssai> Role() {
    TProprio<TServeurDonneesEssai> role = CreerProprio<TServeurDonneesEssai>();
    TParametresConnexionControleur& p = role->Lien;
    p.RechercheUdp = false;
    p.Adresse = "127.0.0.1";
    p.PortTcp = std::to_string(FControleur.PortTcp);
    p.PortUdp = std::to_string(FControleur.PortUdp);
    p.Empreinte = FControleur.Empreinte;
    p.GUID = FControleur.GUID;
    p.SetCredentiel(FControleur.EmettreJeton(FControleur.GUID));
    return role;
  }
  // The record of this data server in the copy, once its state is that one.
  bool AttendreEtatEnregistrement(TypeEtatServeur etat, TypeServeurDonnees& enregistrement) {
    return AttendreCondition(
        [&] {
          TXiServeurDonnees* serveurs = GetXiServeurDonnees();
          return serveurs && serveurs->LireSiExiste(serveurs->NumeroDeGUID(FControleur.GUID), enregistrement) &&
                 enregistrement.Etat == etat;
        },
        20s);
  }

  DossierTemporaire FDossier;
  TControleurLance FControleur;
};

TEST_F(ServeurDonneesControleur, LanceServiEtArrete) {
  // A planning base file to open while the data server waits without one.
  const fs::path fichier = FDossier.Chemin() / "Lycée.zek";
  {
    std::unique_ptr<TBaseXiZK> xi = TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>());
    TNetBaseZK net(xi.get());
    ASSERT_FALSE(net.Creer(fichier.string()));
  }
  const fs::path pret = FDossier.Chemin() / "serveur.pret";
  TProprio<TServeurDonneesEssai> role = Role();
  role->SetFichierPret(pret);
  TypeServeurDonnees enregistrement;
  bool verrouille = false;
  uint32_t utilisateur = 1;
  std::string lignePret;
  TypeEtatZkServeur etatApresNom = EHS_DeconnecteDuControleur;
  role->Action = [&](TServeurDonneesEssai& r) {
    ASSERT_TRUE(r.Attendre(EHS_SansBase)) << NomEtatZkServeur(r.MachineAEtats()->GetEtat());
    EXPECT_TRUE(AttendreEtatEnregistrement(ES_Lance, enregistrement));
    // Headless: nobody connected, the lock closed.
    verrouille = r.Verrouillage()->EstVerrouille();
    utilisateur = r.Verrouillage()->GetNumeroUtilisateur();
    // The administrator names the planning, opens its base and saves it: read, then served.
    std::string erreur;
    const uint32_t numero = GetXiServeurDonnees()->NumeroDeGUID(FControleur.GUID);
    EXPECT_TRUE(ModifierNomPublieServeurDonnees(numero, "Lycée", &erreur)) << erreur;
    EXPECT_TRUE(AttendreCondition(
        [&] {
          TXiServeurDonnees* serveurs = GetXiServeurDonnees();
          return serveurs && serveurs->LireSiExiste(numero, enregistrement) && enregistrement.NomPublie == "Lycée";
        },
        20s));
    EXPECT_EQ(OuvrirBaseAffichee(fichier.string(), 0), kBaseAfficheeLue);
    // Read from an older version, it must be saved before it is served.
    EXPECT_TRUE(EnregistrerBaseAffichee(0));
    EXPECT_TRUE(r.Attendre(EHS_ServeurActif)) << NomEtatZkServeur(r.MachineAEtats()->GetEtat());
    etatApresNom = r.MachineAEtats()->GetEtat();
    EXPECT_TRUE(r.Module()->Serveur().EstActif());
    std::ifstream f(pret);
    std::stringstream s;
    s << f.rdbuf();
    lignePret = s.str();
    EXPECT_TRUE(AttendreEtatEnregistrement(ES_EnService, enregistrement));
  };
  role->Run();
  EXPECT_TRUE(verrouille);
  EXPECT_EQ(utilisateur, 0u);
  EXPECT_EQ(etatApresNom, EHS_ServeurActif);
  EXPECT_NE(lignePret.find("port "), std::string::npos) << lignePret;
  EXPECT_NE(lignePret.find("empreinte "), std::string::npos) << lignePret;
  EXPECT_NE(lignePret.find("pid "), std::string::npos) << lignePret;
  EXPECT_EQ(role->MachineAEtats(), nullptr);
  EXPECT_EQ(role->CodeSortie(), 0);

  // Told stopped: a second run is launched again and served at once from the record's base file.
  role = Role();
  TypeEtatZkServeur etat = EHS_DeconnecteDuControleur;
  role->Action = [&](TServeurDonneesEssai& r) {
    EXPECT_TRUE(r.Attendre(EHS_ServeurActif)) << NomEtatZkServeur(r.MachineAEtats()->GetEtat());
    etat = r.MachineAEtats()->GetEtat();
  };
  role->Run();
  EXPECT_EQ(etat, EHS_ServeurActif);
  EXPECT_EQ(FControleur.Arreter(), 0);
}

}  // namespace
}  // namespace korvo::tests
