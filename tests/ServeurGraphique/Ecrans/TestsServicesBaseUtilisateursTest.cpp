// The built-in checks of the user-base services on a user base with its services: with several data servers and an
// operator that acts on the messages, every check passes and the base is left as it was; a cancelled wait fails
// with "Test annulé" and its objects are removed all the same; in single-data-server mode the data-server checks
// pass doing nothing. The runner window: images by result (6 for not implemented), the failure list's captions,
// select-failed; the internal-use command's guards; with the screenshot of the runner after a run.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeWidget>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "CapturesEssai.h"
#include "Controleur/Controleur.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/LibrairiesKorvo/Reglages/OptionsCommunProduits.h"
#include "LienControleurEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/ExecuteurTestsKorvo.h"
#include "ServeurGraphique/Ecrans/TestNonImplemente.h"
#include "serialisation/Erreur.h"
#include "tables/ProxyServiceInvocableGenerique.h"

namespace korvo {
namespace {

constexpr uint32_t kIdentEssai = 77;

// The controller's state reports over the local base: a report comes from the runner's connection only, and a
// stopped data server is never put in service directly. `Poser` is the operator's own doing.
class TEtatsEssai : public TObjetInterfacable, public virtual IServiceEtatServeurDonnees {
  KORVO_CLASSE(TEtatsEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceEtatServeurDonnees)
 public:
  explicit TEtatsEssai(TBaseXiUTI* ABase) : TObjetInterfacable(true), FBase(ABase) {}
  void ServeurDonneesArrete(uint32_t n, uint32_t c) override { Signaler(n, c, ES_Arrete, {}); }
  void ServeurDonneesLance(uint32_t n, uint32_t c, const std::string& poste) override {
    Signaler(n, c, ES_Lance, poste);
  }
  void ServeurDonneesEnService(uint32_t n, uint32_t c) override { Signaler(n, c, ES_EnService, {}); }
  void Poser(uint32_t n, TypeEtatServeur etat, const std::string& poste = {}) {
    TypeServeurDonnees s = *FBase->ServeursDonnees()->Contenu(n);
    s.Etat = etat;
    if (!poste.empty()) s.ParametresPublication.NomMachineLocal = poste;
    FBase->ServeursDonnees()->Modifier(n, s);
  }

 private:
  void Signaler(uint32_t n, uint32_t connexion, TypeEtatServeur etat, const std::string& poste) {
    if (connexion != kIdentEssai) throw EResultat(CreerErreur("Connexion d'un autre serveur"));
    if (etat == ES_EnService && FBase->ServeursDonnees()->Contenu(n)->Etat == ES_Arrete)
      throw EResultat(CreerErreur("Serveur arrêté"));
    Poser(n, etat, poste);
  }
  TBaseXiUTI* FBase;
};

// Every record of the five tables by number.
struct TEmpreinteBase {
  std::map<uint32_t, TypeServeurDonnees> Serveurs;
  std::map<uint32_t, TypeServeurSecondaire> Secondaires;
  std::map<uint32_t, TypeUtilisateur> Utilisateurs;
  std::map<uint32_t, TypeGroupeUtilisateurs> Groupes;
  std::map<uint32_t, TypeAffectationUtilisateur> Affectations;
  friend bool operator==(const TEmpreinteBase&, const TEmpreinteBase&) = default;
};
template <class X, class T>
void Copier(X* table, std::map<uint32_t, T>& m) {
  for (uint32_t n : table->Numeros()) m[n] = *table->Contenu(n);
}
TEmpreinteBase Empreinte(TBaseXiUTI* b) {
  TEmpreinteBase e;
  Copier(b->ServeursDonnees(), e.Serveurs);
  Copier(b->ServeursSecondaires(), e.Secondaires);
  Copier(b->Utilisateurs(), e.Utilisateurs);
  Copier(b->Groupes(), e.Groupes);
  Copier(b->Affectations(), e.Affectations);
  return e;
}

// The wanted state of an operator's message.
TypeEtatServeur EtatDemande(const std::string& message) {
  if (message.rfind("Lancer", 0) == 0 || message.rfind("Désactiver le", 0) == 0) return ES_Lance;
  if (message.rfind("Activer", 0) == 0) return ES_EnService;
  return ES_Arrete;
}

class TestsServicesUTI : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    auto* liste = Base.Xi->ListeProxies();
    liste->AjouterProxy(
        Creer<TProxyServiceInvocableGenerique<IServiceEtatServeurDonnees>>(Etats.get(), false, 16).release());
    // Some data: the supervisor and the administrators' group, a data server with an assignment of a user to a group.
    uint32_t numero = 0;
    Base.Service<IServiceUtilisateur>()->Creer("", "Superviseur", "", TypeLoginChiffre::De("SPR"), GU_SuperUtilisateur,
                                               numero);
    TypeConnexionAutoriseeGenreClientMetier connexion;
    TypeDroitsGenreClientMetier droits;
    Base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Admin, "Administrateurs", connexion, droits, numero);
    Base.Service<IServiceServeurDonnees>()->Creer("Lycée", numero);
    Serveur = numero;
    Base.Service<IServiceUtilisateur>()->Creer("", "Durand", "Anne", TypeLoginChiffre::De("adurand"), GU_Standard,
                                               Utilisateur);
    Base.Service<IServiceGroupeUtilisateurs>()->Creer(GA_Consult, "Professeurs", connexion, droits, Groupe);
    Base.Service<IServiceAffectationUtilisateur>()->Creer(Serveur, Utilisateur, Groupe, numero);
    // The operator starts and stops the data server named in the message.
    Pile.Messages->Action = [this](const std::string& message) {
      const std::string nom = message.substr(message.rfind(' ') + 1);
      const uint32_t n = Base.Serveurs()->NumeroDeNomSysteme(nom);
      if (n == 0) return mrNo;
      Etats->Poser(n, EtatDemande(message));
      return mrYes;
    };
  }

  tests::TBaseUTIEssai Base;
  TRef<TEtatsEssai> Etats{CreerRef<TEtatsEssai>(Base.Xi.get())};
  tests::TPileMessagesEssai Pile;
  uint32_t Serveur = 0, Utilisateur = 0, Groupe = 0;
};

TEST_F(TestsServicesUTI, ToutesLesVerificationsPassentEtLaissentLaBaseCommeAvant) {
  const TEmpreinteBase avant = Empreinte(Base.Xi.get());
  TTestServicesBaseUtilisateurs suite(Base.Xi.get(), kIdentEssai);
  ASSERT_EQ(suite.NombreTests(), 46u);
  EXPECT_EQ(suite.NomTest(0), "TesterCreationServeurDonnees");
  EXPECT_EQ(suite.NomTest(45), "TesterSuppressionAffectationUtilisateur");
  for (size_t i = 0; i < suite.NombreTests(); ++i) {
    const TResultatTest r = suite.Executer(i);
    EXPECT_EQ(r.Resultat, RT_Reussi) << suite.NomTest(i) << " : " << r.Message;
  }
  EXPECT_TRUE(Empreinte(Base.Xi.get()) == avant);
  // The operator was asked: launch, put in service, stop (the state check), then the host association's steps.
  ASSERT_FALSE(Pile.Messages->Messages.empty());
  EXPECT_EQ(Pile.Messages->Messages[0].rfind("Désactiver et arrêter le Serveur ", 0), 0u) << Pile.Messages->Messages[0];
  EXPECT_EQ(Pile.Messages->Titres[0], "Test services bases utilisateurs");
}

TEST_F(TestsServicesUTI, UneAttenteAnnuleeEchoueEtSupprimeSesObjets) {
  const TEmpreinteBase avant = Empreinte(Base.Xi.get());
  Pile.Messages->Action = [](const std::string&) { return mrNo; };
  TTestServicesBaseUtilisateurs suite(Base.Xi.get(), kIdentEssai);
  const TResultatTest r = suite.Executer(1);  // the state check
  EXPECT_EQ(r.Resultat, RT_Echec);
  EXPECT_EQ(r.Message, "Test annulé");
  ASSERT_EQ(suite.ListeServeurDonneesASupprimer().size(), 1u);
  EXPECT_FALSE(Base.Serveurs()->ArticleExiste(suite.ListeServeurDonneesASupprimer()[0]));
  EXPECT_TRUE(Empreinte(Base.Xi.get()) == avant);
  // A report from another connection than the runner's is refused: the check fails with its text.
  TTestServicesBaseUtilisateurs autre(Base.Xi.get(), 0);
  Pile.Messages->Action = nullptr;
  const TResultatTest refuse = autre.Executer(1);
  EXPECT_EQ(refuse.Resultat, RT_Echec);
  EXPECT_EQ(refuse.Message, "Connexion d'un autre serveur");
  EXPECT_TRUE(Empreinte(Base.Xi.get()) == avant);
}

TEST_F(TestsServicesUTI, EnMonoServeurLesVerificationsDuServeurNeFontRien) {
  Base.Serveurs()->SetMonoServeur(true);
  Base.Serveurs()->SetNumeroServeurNonSupprimable(Serveur);
  const TEmpreinteBase avant = Empreinte(Base.Xi.get());
  // The program's own connection reports nothing for the single data server from the runner.
  TTestServicesBaseUtilisateurs suite(Base.Xi.get(), 0);
  for (size_t i = 0; i < suite.NombreTests(); ++i) {
    const TResultatTest r = suite.Executer(i);
    EXPECT_EQ(r.Resultat, RT_Reussi) << suite.NomTest(i) << " : " << r.Message;
    if (i < 14) EXPECT_EQ(Base.Serveurs()->Nombre(), 1u) << suite.NomTest(i);
  }
  EXPECT_TRUE(Empreinte(Base.Xi.get()) == avant);
}

// Against the controller program, started in a temporary folder: the base under test is the copy of a data server's
// link (the controller's base is in single-data-server mode); the operator reports the states the messages ask for
// through a second link of that data server. Every check passes and the base is left as it was.
class TestsServicesUTIControleur : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    ASSERT_TRUE(Controleur.Lancer());
    Jeton = Controleur.EmettreJeton(Controleur.GUID);
    ASSERT_EQ(Jeton.size(), 64u);
  }
  tests::TCleEssai Cle;
  tests::TFabriqueEssai Fabrique;
  tests::TControleurLance Controleur;
  std::string Jeton;
};

TEST_F(TestsServicesUTIControleur, ToutesLesVerificationsPassentEtLaissentLaBaseCommeAvant) {
  tests::TServeurDonneesEssai programme(Controleur, Jeton, tests::TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(programme.AttendreCopie());
  tests::TServeurDonneesEssai operateur(Controleur, Jeton, tests::TServeurDonneesEssai::ParAdresse);
  ASSERT_TRUE(operateur.AttendreCopie());
  operateur.Client->DemanderInfosProfils();
  const uint32_t ident = operateur.Client->GetIdentConnexionDirecte();
  tests::TPileMessagesEssai pile;
  // A report the controller refuses cancels the wait (the check then fails) instead of asking again for ever.
  pile.Messages->Action = [&](const std::string& message) {
    TRef<IServiceEtatServeurDonnees> etats = operateur.Service<IServiceEtatServeurDonnees>();
    try {
      switch (EtatDemande(message)) {
        case ES_Arrete:
          etats->ServeurDonneesArrete(operateur.Numero(), ident);
          break;
        case ES_Lance:
          etats->ServeurDonneesLance(operateur.Numero(), ident, "NomPoste");
          break;
        case ES_EnService:
          etats->ServeurDonneesEnService(operateur.Numero(), ident);
          break;
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << message << " : " << e.what();
      return mrNo;
    }
    return mrYes;
  };
  TBaseXiUTI* base = programme.Base();
  ASSERT_TRUE(base->ServeursDonnees()->EstMonoServeur());
  const TEmpreinteBase avant = Empreinte(base);
  TTestServicesBaseUtilisateurs suite(base);
  for (size_t i = 0; i < suite.NombreTests(); ++i) {
    const TResultatTest r = suite.Executer(i);
    EXPECT_EQ(r.Resultat, RT_Reussi) << suite.NomTest(i) << " : " << r.Message;
  }
  EXPECT_TRUE(Empreinte(base) == avant);
  // The operator was asked to launch, activate, deactivate and stop the single data server (host association).
  EXPECT_EQ(pile.Messages->Messages,
            (std::vector<std::string>{"Lancer le Serveur MonoServeur", "Activer le Serveur MonoServeur",
                                      "Désactiver le Serveur MonoServeur", "Arrêter le Serveur MonoServeur"}));
  // The controller's base agrees with the copy.
  TRef<TGestionBaseUtilisateurs> maitre = tests::NouvelleCopie();
  {
    std::ifstream f(Controleur.DossierDonnees() / kNomFichierProfilsControleur, std::ios::binary);
    const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(f), {}};
    IgnorerResultat(maitre->RemplacerContenuDepuisOctets(octets), "relecture de la base du contrôleur");
  }
  EXPECT_EQ(Empreinte(maitre->GetBaseUtilisateurs()).Utilisateurs.size(), avant.Utilisateurs.size());
  EXPECT_EQ(Empreinte(maitre->GetBaseUtilisateurs()).Groupes.size(), avant.Groupes.size());
  EXPECT_EQ(Empreinte(maitre->GetBaseUtilisateurs()).Affectations.size(), avant.Affectations.size());
}

// A suite that passes, fails, is not implemented, and fails its cleaning.
class TSuiteEssai : public ISuiteTests {
 public:
  std::string NomSuite() const override { return "SuiteEssai"; }
  size_t NombreTests() const override { return 4; }
  std::string NomTest(size_t i) const override {
    static const char* const noms[] = {"Reussit", "Echoue", "NonEcrit", "NettoyageRate"};
    return noms[i];
  }
  TResultatTest Executer(size_t i) override {
    ++Executions[i];
    return ExecuterTestGarde(
        [i] {
          if (i == 1) throw EEchecTest("raté");
          if (i == 2) throw ETestNonImplemente("à écrire");
        },
        [i] {
          if (i == 3) throw Exception("reste un objet");
        });
  }
  int Executions[4] = {};
};

class ExecuteurTests : public essai::TEssaiQt {};

TEST_F(ExecuteurTests, ImagesListeDesEchecsEtSelectionDesEchecs) {
  EXPECT_EQ(ImageExecutionTest(6).pixelColor(8, 8), QColor(128, 0, 128));
  EXPECT_EQ(ImageExecutionTest(6).pixelColor(3, 3).alpha(), 0);
  EXPECT_EQ(ImageExecutionTest(6).pixelColor(4, 4), QColor(128, 0, 128));
  EXPECT_EQ(ImageExecutionTest(6).pixelColor(12, 12).alpha(), 0);
  TSuiteEssai suite;
  TFicheExecuteurTests fiche(nullptr, suite);
  fiche.BtnExecuter()->ExecuterClic();
  EXPECT_EQ(fiche.ImageTest(0), 2);
  EXPECT_EQ(fiche.ImageTest(1), 3);
  EXPECT_EQ(fiche.ImageTest(2), kImageNonImplemente);
  EXPECT_EQ(fiche.ImageTest(3), 3);
  EXPECT_EQ(fiche.Resultat(3).Message, "Problème nettoyage au TearDown : reste un objet");
  QTreeWidget* echecs = fiche.ListeEchecs();
  ASSERT_EQ(echecs->topLevelItemCount(), 3);
  EXPECT_EQ(echecs->topLevelItem(0)->text(0).toStdString(), "SuiteEssai.Echoue");
  EXPECT_EQ(echecs->topLevelItem(0)->text(1).toStdString(), "raté");
  EXPECT_EQ(echecs->topLevelItem(1)->text(0).toStdString(), "SuiteEssai.NonEcrit");
  EXPECT_EQ(fiche.LabelBilan()->text().toStdString(), "Tests : 4   Exécutés : 4   Échecs : 2   Non implémentés : 1");
  fiche.show();
  EXPECT_FALSE(essai::EnregistrerCapture(fiche, "executeur_echecs").empty());
  // Select-failed: the failed tests only, not the not-implemented one; a second run runs those alone.
  fiche.BtnSelectionnerEchecs()->ExecuterClic();
  EXPECT_EQ((std::vector<bool>{fiche.EstCoche(0), fiche.EstCoche(1), fiche.EstCoche(2), fiche.EstCoche(3)}),
            (std::vector<bool>{false, true, false, true}));
  fiche.BtnExecuter()->ExecuterClic();
  EXPECT_EQ((std::vector<int>(suite.Executions, suite.Executions + 4)), (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(TestsServicesUTI, LaFenetreApresUneExecution) {
  TTestServicesBaseUtilisateurs suite(Base.Xi.get(), kIdentEssai);
  TFicheExecuteurTests fiche(nullptr, suite);
  fiche.show();
  fiche.ExecuterTests();
  for (size_t i = 0; i < suite.NombreTests(); ++i) EXPECT_EQ(fiche.ImageTest(i), 2) << suite.NomTest(i);
  EXPECT_EQ(fiche.ListeEchecs()->topLevelItemCount(), 0);
  EXPECT_FALSE(essai::EnregistrerCapture(fiche, "executeur_apres_execution").empty());
}

// The command runs only where the internal menu is shown, and after the confirmation naming the base.
TEST_F(TestsServicesUTI, LaCommandeExigeLeMenuInterneEtUneConfirmation) {
  tests::DossierTemporaire dossier;
  setenv("KORVO_DOSSIER_CONFIGURATION_MACHINE", dossier.Chemin().c_str(), 1);
  OptionsCommunProduits().VerifRegistreMenuKorvo = true;
  EXPECT_FALSE(ExecuterTestsServicesBaseUtilisateurs(Base.Xi.get(), "profils.uti"));
  EXPECT_TRUE(Pile.Messages->Messages.empty());
  OptionsCommunProduits().VerifRegistreMenuKorvo = false;
  Pile.Messages->Action = [](const std::string&) { return mrNo; };
  EXPECT_FALSE(ExecuterTestsServicesBaseUtilisateurs(Base.Xi.get(), "profils.uti"));
  ASSERT_EQ(Pile.Messages->Messages.size(), 1u);
  EXPECT_NE(Pile.Messages->Messages[0].find("\"profils.uti\""), std::string::npos);
  EXPECT_FALSE(ExecuterTestsServicesBaseUtilisateurs(nullptr, "profils.uti"));
  unsetenv("KORVO_DOSSIER_CONFIGURATION_MACHINE");
  ReinitialiserOptionsCommunProduits();
}

}  // namespace
}  // namespace korvo
