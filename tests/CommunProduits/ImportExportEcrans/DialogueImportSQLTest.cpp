// The SQL import dialog offscreen, on the catalogue double and, for the query and the import, a PostgreSQL server
// the suite starts: no source without a connection string or a query (and no message), the query's 10 simulated
// rows, the import and its report, the saved format (own name without question, another file with one), the
// automatic mode storing a kind's settings before the next kind's, the query editor and the connection assistant,
// with their screenshots.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <filesystem>
#include <fstream>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CatalogueEssai.h"
#include "ClientODBCEssai.h"
#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "CommunProduits/ImportExportEcrans/AffichageModalEcrans.h"
#include "CommunProduits/ImportExportEcrans/AssistantConnexionODBC.h"
#include "CommunProduits/ImportExportEcrans/FicheEditerSQL.h"
#include "CommunProduits/ImportExportEcrans/FicheImportSQLZK.h"
#include "CommunProduits/ImportExportEcrans/FrameImportSelectionChamps.h"
#include "CommunProduits/ImportExportEcrans/FrameParametresAutomatique.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"
#include "ServeurPostgreSQL.h"
#include "ServicesParametresEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;
using tests::TServeurPostgreSQL;

class TFicheImportSQLEssai : public TFicheImportSQLZK {
 public:
  std::vector<std::string> Reponses;
  int Demandes = 0;

 protected:
  bool ChoisirFichierFormat(std::string& AFichier) override {
    ++Demandes;
    if (Reponses.empty()) return false;
    AFichier = Reponses.front();
    Reponses.erase(Reponses.begin());
    return true;
  }
  bool ChoisirFormatAOuvrir(std::string&) override { return false; }
};

class DialogueImportSQL : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    Dossier = std::make_unique<tests::DossierTemporaire>();
    TCleInstallation::DefinirChemin(Dossier->Chemin() / "cle-installation");
    Serveur = std::make_unique<TServeurPostgreSQL>();
    if (!Serveur->EnMarche()) return;
    tests::TClientODBCEssai client(Serveur->ChaineConnexion());
    client.Executer("CREATE TABLE \"essai_profs\" (\"n\" integer, \"nom\" varchar(20), \"prenom\" varchar(20))");
    for (int32_t n = 1; n <= 25; ++n)
      client.Executer("INSERT INTO \"essai_profs\" (\"n\", \"nom\", \"prenom\") VALUES (?, ?, ?)",
                      {n, std::string("Nom") + std::to_string(n), std::string("Prenom") + std::to_string(n)});
  }
  static void TearDownTestSuite() {
    Serveur.reset();
    TCleInstallation::DefinirChemin({});
    Dossier.reset();
  }
  void SetUp() override {
    Contexte.Parametres = Xi->ParametresImportSQL;
    Contexte.Service = TRef<IServiceImportSQL>(&Service);
    Contexte.DossierBase = DossierBase.Chemin().string() + "/";
  }
  static std::string Requete() {
    return "SELECT \"nom\" AS \"C1\", \"prenom\" AS \"C2\" FROM \"essai_profs\" ORDER BY \"n\"";
  }

  static inline std::unique_ptr<tests::DossierTemporaire> Dossier;
  static inline std::unique_ptr<TServeurPostgreSQL> Serveur;
  tests::DossierTemporaire DossierBase;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  essai::TCatalogueEssai Catalogue;
  essai::TServiceImportSQLEssai Service{Xi->ParametresImportSQL};
  TContexteImportSQL Contexte;
  tests::TPileMessagesEssai Pile;
  tests::TJournalCapture Journal;
};

TEST_F(DialogueImportSQL, SansChaineNiRequetePasDeSource) {
  TFicheImportSQLEssai f;
  f.SetContexte(Contexte);
  f.Ouvrir(Contexte.DossierBase);
  EXPECT_EQ(f.ListeTables()->currentText().toStdString(), "Les Enseignants");
  EXPECT_EQ(f.FichierFormat(), Contexte.DossierBase + "Defaut_ImportSQL.xml");
  EXPECT_EQ(f.NomFormat()->text().toStdString(), "Defaut_ImportSQL");
  EXPECT_EQ(f.Source(), nullptr);
  EXPECT_FALSE(f.BoutonImport()->isEnabled());
  EXPECT_EQ(f.BoutonImport()->Caption().toStdString(), "Importer");
  // A connection string without a query, then a query without a string: still nothing, and no message.
  f.SetChaineConnexion("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1");
  f.ExecuterRequete();
  EXPECT_EQ(f.Source(), nullptr);
  f.SetChaineConnexion("");
  f.SetRequete("SELECT 1");
  f.ExecuterRequete();
  EXPECT_EQ(f.Source(), nullptr);
  EXPECT_FALSE(f.BoutonImport()->isEnabled());
  EXPECT_TRUE(Pile.Messages->Messages.empty());
  // A server that does not answer: the message titled for the connection, no source.
  f.SetChaineConnexion("Driver={Pilote inexistant};Server=x");
  f.ExecuterRequete();
  EXPECT_EQ(f.Source(), nullptr);
  ASSERT_EQ(Pile.Messages->Titres.size(), 1u);
  EXPECT_EQ(Pile.Messages->Titres[0], "Connexion à la base de données");
}

TEST_F(DialogueImportSQL, RequeteSimuleeImportEtRapport) {
  ASSERT_TRUE(Serveur && Serveur->EnMarche()) << (Serveur ? Serveur->Erreur() : "");
  TFicheImportSQLEssai f;
  f.SetContexte(Contexte);
  f.Ouvrir(Contexte.DossierBase);
  f.SetChaineConnexion(Serveur->ChaineConnexion());
  // The password is shown masked, kept whole.
  EXPECT_NE(f.ChampConnexion()->text().toStdString().find("***"), std::string::npos);
  EXPECT_EQ(f.ChampConnexion()->text().toStdString().find(TServeurPostgreSQL::MotDePasse()), std::string::npos);
  f.SetRequete(Requete());
  f.ExecuterRequete();
  ASSERT_NE(f.Source(), nullptr);
  EXPECT_TRUE(f.BoutonImport()->isEnabled());
  ASSERT_EQ(f.Grille()->NombreColonnes(), 2);
  EXPECT_EQ(f.Grille()->NombreLignes(), 10);
  for (int32_t c = 0; c < 2; ++c) {
    f.Grille()->OuvrirMenu(c, false);
    f.Grille()->ChoisirChamp(c);
  }
  EXPECT_TRUE(f.Modifie());
  // Run again before any save: the choices stay.
  f.ExecuterRequete();
  EXPECT_NE(f.Grille()->GetCorrespondance()->GetAssocie("C1"), nullptr);
  f.resize(900, 640);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "import_sql");

  f.Importer();
  ASSERT_EQ(essai::LignesImportees().size(), 25u);
  EXPECT_EQ(essai::LignesImportees()[24], (std::vector<std::string>{"Nom25", "Prenom25"}));
  ASSERT_FALSE(Pile.Messages->Titres.empty());
  EXPECT_EQ(Pile.Messages->Titres.back(), "Rapport d'import");
  EXPECT_NE(Pile.Messages->Messages.back().find("25"), std::string::npos) << Pile.Messages->Messages.back();
  // Saved under the format's own name: no question; the password sealed in the file.
  const size_t questions = Pile.Messages->Messages.size();
  f.Reponses = {f.FichierFormat()};
  f.EnregistrerFormat();
  EXPECT_FALSE(f.Modifie());
  EXPECT_EQ(Pile.Messages->Messages.size(), questions);
  std::ifstream lu(f.FichierFormat());
  const std::string contenu((std::istreambuf_iterator<char>(lu)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu.find(TServeurPostgreSQL::MotDePasse()), std::string::npos);
  EXPECT_NE(contenu.find("essai_profs"), std::string::npos);
  // Not modified: nothing asked.
  f.EnregistrerFormat();
  EXPECT_EQ(f.Demandes, 1);
  // The preview is back to its 10 rows, the columns still mapped.
  f.ExecuterRequete();
  EXPECT_EQ(f.Grille()->NombreLignes(), 10);
  EXPECT_NE(f.Grille()->GetCorrespondance()->GetAssocie("C2"), nullptr);
  // Over another existing file: the question first; no leaves it.
  const std::string autre = Contexte.DossierBase + "Autre.xml";
  std::ofstream(autre) << "x";
  f.CaseToutesDonnees()->SetChecked(true);
  f.Reponses = {autre};
  Pile.Messages->Reponses = {mrNo};
  f.EnregistrerFormat();
  EXPECT_EQ(Pile.Messages->Messages.back(), "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
  EXPECT_EQ(fs::file_size(autre), 1u);
  EXPECT_TRUE(f.Modifie());

  // A new dialog opens the kept format and runs its query at once, the columns mapped.
  TFicheImportSQLEssai g;
  g.SetContexte(Contexte);
  g.Ouvrir(Contexte.DossierBase);
  ASSERT_NE(g.Source(), nullptr);
  EXPECT_EQ(g.Requete(), Requete());
  EXPECT_TRUE(TChaineConnexionSQL::MotDePasseScelle(g.ChaineConnexion()));
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(TChaineConnexionSQL::Desceller(g.ChaineConnexion())),
            TServeurPostgreSQL::MotDePasse());
  EXPECT_EQ(g.Grille()->NombreLignes(), 10);
  EXPECT_NE(g.Grille()->GetCorrespondance()->GetAssocie("C1"), nullptr);
}

TEST_F(DialogueImportSQL, ModeAutomatiqueParTypeDeDonnees) {
  Xi->ParametresImportSQL->SetActif(tiaMatiere, true);
  Xi->ParametresImportSQL->SetFrequence(tiaMatiere, FE_HeureFixe);
  TFicheImportSQLEssai f;
  f.SetModeAutomatique(true);
  f.SetContexte(Contexte);
  f.Ouvrir(Contexte.DossierBase);
  ASSERT_NE(f.FrameAuto(), nullptr);
  EXPECT_EQ(f.BoutonImport()->Caption().toStdString(), "Valider");
  EXPECT_EQ(f.BoutonFermeture()->Caption().toStdString(), "Annuler");
  EXPECT_TRUE(f.BoutonImport()->isEnabled());
  EXPECT_FALSE(f.FrameAuto()->Actif());
  EXPECT_FALSE(f.ParametresAutoModifies());
  f.resize(900, 680);
  f.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(f, "import_sql_automatique");
  // Activated for the teachers, then the subjects: the teachers' settings are stored first.
  f.FrameAuto()->CaseActiver()->SetChecked(true);
  EXPECT_TRUE(f.ParametresAutoModifies());
  f.SelectionnerTable(0);
  ASSERT_EQ(Service.Appels.size(), 1u);
  EXPECT_EQ(Service.Appels[0].Type, tiaEnseignant);
  EXPECT_TRUE(Service.Appels[0].Parametres.Actif);
  EXPECT_EQ(Service.Appels[0].Parametres.NomFormat, "Defaut_ImportSQL.xml");
  EXPECT_EQ(f.TypeCourant(), tiaMatiere);
  EXPECT_TRUE(f.FrameAuto()->Actif());
  EXPECT_TRUE(f.FrameAuto()->HeureFixe());
  EXPECT_FALSE(f.ParametresAutoModifies());
  // Unchanged: "Valider" stores nothing more and closes.
  f.CliquerImporter();
  EXPECT_EQ(Service.Appels.size(), 1u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.ResultatModal(), mrOk);
}

TEST_F(DialogueImportSQL, EditeurEtAssistant) {
  TFicheEditerSQL editeur;
  editeur.SetRequete(Requete());
  editeur.show();
  QApplication::processEvents();
  EXPECT_GE(editeur.contentsRect().width(), LargeurMinEditeurSQL);
  essai::EnregistrerCapture(editeur, "editeur_requete_sql");
  editeur.Valider();
  EXPECT_EQ(editeur.Requete(), Requete());
  EXPECT_EQ(editeur.ResultatModal(), mrOk);

  const std::vector<std::string> pilotes = PilotesODBC();
  EXPECT_NE(std::find(pilotes.begin(), pilotes.end(), "PostgreSQL Unicode"), pilotes.end());
  TFicheAssistantConnexionODBC assistant;
  assistant.Initialiser(pilotes, "Driver={PostgreSQL Unicode};Server=db;Port=5433;Database=ecole;Uid=admin;Pwd=s;e}");
  EXPECT_EQ(assistant.ListePilotes()->currentText().toStdString(), "PostgreSQL Unicode");
  EXPECT_EQ(assistant.ChampServeur()->text().toStdString(), "db");
  EXPECT_TRUE(assistant.ChampMotDePasse()->text().isEmpty());
  EXPECT_EQ(assistant.ChampMotDePasse()->echoMode(), QLineEdit::Password);
  // A value that would add an attribute is braced.
  assistant.ChampBase()->setText("ecole;Driver=autre");
  const std::string chaine = assistant.ChaineConnexion();
  const TChaineConnexionSQL::TAttributs attributs = TChaineConnexionSQL::Analyser(chaine);
  ASSERT_EQ(attributs.size(), 6u) << chaine;
  EXPECT_EQ(attributs[3].second, "ecole;Driver=autre");
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(chaine), "s");
  assistant.ChampMotDePasse()->setText("secret");
  assistant.show();
  QApplication::processEvents();
  essai::EnregistrerCapture(assistant, "assistant_connexion_odbc");
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(assistant.ChaineConnexion()), "secret");
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

TEST_F(DialogueImportSQL, ImporterMaintenantEnModeAutomatique) {
  ASSERT_TRUE(Serveur && Serveur->EnMarche()) << (Serveur ? Serveur->Erreur() : "");
  TFicheImportSQLEssai f;
  f.SetModeAutomatique(true);
  f.SetContexte(Contexte);
  f.Ouvrir(Contexte.DossierBase);
  f.SetChaineConnexion(Serveur->ChaineConnexion());
  f.SetRequete(Requete());
  f.ExecuterRequete();
  ASSERT_EQ(f.Grille()->NombreLignes(), 10);
  for (int32_t c = 0; c < 2; ++c) {
    f.Grille()->OuvrirMenu(c, false);
    f.Grille()->ChoisirChamp(c);
  }
  f.Reponses = {f.FichierFormat()};
  f.EnregistrerFormat();
  ASSERT_TRUE(fs::exists(f.FichierFormat()));
  // Activated, then "Importer maintenant": stored for the teachers, then the forced run from the saved format.
  f.FrameAuto()->CaseActiver()->SetChecked(true);
  f.FrameAuto()->BoutonTester()->OnClick(f.FrameAuto()->BoutonTester());
  ASSERT_EQ(Service.Appels.size(), 1u);
  EXPECT_EQ(Service.Appels[0].Type, tiaEnseignant);
  EXPECT_TRUE(Xi->ParametresImportSQL->GetActif(tiaEnseignant));
  EXPECT_EQ(essai::LignesImportees().size(), 25u);
  // Nothing changed since: the button stores and runs nothing.
  f.FrameAuto()->BoutonTester()->OnClick(f.FrameAuto()->BoutonTester());
  EXPECT_EQ(Service.Appels.size(), 1u);
  EXPECT_EQ(essai::LignesImportees().size(), 25u);
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

TEST_F(DialogueImportSQL, BoutonsAssistantEtEditeur) {
  TFicheImportSQLEssai f;
  f.SetContexte(Contexte);
  f.Ouvrir(Contexte.DossierBase);
  SetAffichageModalEcransImportExport([](QWidget& AFiche) {
    if (auto* a = dynamic_cast<TFicheAssistantConnexionODBC*>(&AFiche)) {
      a->ChampServeur()->setText("db");
      a->ChampMotDePasse()->setText("secret");
      a->Valider();
    }
    if (auto* e = dynamic_cast<TFicheEditerSQL*>(&AFiche)) {
      e->SetRequete("SELECT 2");
      e->Valider();
    }
  });
  f.Assistant();
  EXPECT_TRUE(f.Modifie());
  EXPECT_EQ(TChaineConnexionSQL::MotDePasse(f.ChaineConnexion()), "secret");
  EXPECT_NE(f.ChaineConnexion().find("Server=db"), std::string::npos);
  EXPECT_EQ(f.ChampConnexion()->text().toStdString().find("secret"), std::string::npos);
  f.EditerRequete();
  EXPECT_EQ(f.Requete(), "SELECT 2");
  // Cancelled, nothing changes.
  SetAffichageModalEcransImportExport([](QWidget& AFiche) {
    if (auto* e = dynamic_cast<TFicheEditerSQL*>(&AFiche)) {
      e->SetRequete("SELECT 3");
      e->Annuler();
    }
  });
  f.EditerRequete();
  EXPECT_EQ(f.Requete(), "SELECT 2");
  SetAffichageModalEcransImportExport({});
}

}  // namespace
}  // namespace korvo
