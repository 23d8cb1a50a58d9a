// The SQL import against a real PostgreSQL server that the suite starts (one per suite) and stops: the values of
// each column kind, the row limits of a run and of a simulation, the saved columns, the framed failures, the
// read-only connection, a server that stops mid-query, the automatic import and the sealed password of a saved format.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "ClientODBCEssai.h"
#include "CommunProduits/ImportExport/ChaineConnexionSQL.h"
#include "CommunProduits/ImportExport/ChampsDatesListesFamilles.h"
#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"
#include "CommunProduits/ImportExport/ImportSourceSQL.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "ImportExportEssai.h"
#include "JournauxEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurPostgreSQL.h"
#include "TexteEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/schema/ParametresZK_ImportSQL.h"

namespace korvo {
namespace {

using tests::TClientODBCEssai;
using tests::TServeurPostgreSQL;

// An import of one field per kind; each accepted tuple is kept as the fields' texts.
class TImportTypes : public TImport {
 public:
  TImportTypes() { Construire(); }
  void DeclarerChamps() override {
    AjouterChamp(std::make_unique<TChampImportString>("TEXTE", false));
    AjouterChamp(std::make_unique<TChampImportInteger>("ENTIER", false));
    AjouterChamp(std::make_unique<TChampImportDouble>("REEL", false));
    AjouterChamp(std::make_unique<TChampImportDate>("JOUR", false));
    AjouterChamp(std::make_unique<TChampImportString>("VIDE", false));
  }
  void InitialiserImport(TCorrespondanceImport&) override { Tuples.clear(); }
  void ValiderEtTransfererImport(const TypeHandlerImportExport&, TCorrespondanceImport&) override {}
  bool ValiderTuple(int32_t, TCorrespondanceImport&, const TypeHandlerImportExport&) override {
    std::vector<std::string> t;
    for (int32_t i = 0; i < GetNbChamps(); ++i) t.push_back(static_cast<TChampImport*>(GetChamp(i))->StrValeur());
    Tuples.push_back(std::move(t));
    return true;
  }
  std::vector<std::vector<std::string>> Tuples;
};

// The catalogue double: two tables, the subjects and the teachers, each an import of two raw fields whose accepted
// tuples go to Tuples.
std::vector<std::vector<std::string>> GTuplesCatalogue;

class TImportCatalogueSQL : public essai::TImportBrut {
 public:
  TImportCatalogueSQL() : TImportBrut(2) {}
  bool ValiderTuple(int32_t n, TCorrespondanceImport& c, const TypeHandlerImportExport& h) override {
    TImportBrut::ValiderTuple(n, c, h);
    GTuplesCatalogue.push_back(Tuples.back());
    return true;
  }
};

class TVueCatalogueEssai : public TViewImportBaseAutomatique {
 public:
  TVueCatalogueEssai() { Construire(); }
  void DeclarerTables() override {
    for (const char* table : {"Matieres", "Enseignants"})
      AjouterTable(
          table, std::string("Les ") + table, [] { return std::make_unique<TImportCatalogueSQL>(); },
          TListeViewImportExportChamps{{"C1", "Un", 5}, {"C2", "Deux", 5}}, table);
  }
  bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) override {
    const int32_t position = GetPositionParNomRefTable(AType == tiaMatiere      ? "Matieres"
                                                       : AType == tiaEnseignant ? "Enseignants"
                                                                                : "");
    if (position < 0) return false;
    SetTableActive(position);
    return true;
  }
};

class TFabriqueCatalogueEssai : public TObjetInterfacable, public virtual IFabriqueViewImportAutomatique {
  KORVO_CLASSE(TFabriqueCatalogueEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueViewImportAutomatique)
 public:
  TFabriqueCatalogueEssai() : TObjetInterfacable(false) {}
  std::unique_ptr<TViewImportBaseAutomatique> CreerViewImportAutomatique() override {
    return std::make_unique<TVueCatalogueEssai>();
  }
};

std::string MessageSQL(const std::function<void()>& appel) {
  try {
    appel();
  } catch (const EErreurRechercheSQL& e) {
    return e.Message();
  }
  return "(aucune faute)";
}

class ImportSQL : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    Dossier = std::make_unique<tests::DossierTemporaire>();
    TCleInstallation::DefinirChemin(Dossier->Chemin() / "cle-installation");
    Serveur = std::make_unique<TServeurPostgreSQL>();
    if (!Serveur->EnMarche()) return;
    TClientODBCEssai client(Serveur->ChaineConnexion());
    client.Executer(
        "CREATE TABLE \"essai_types\" (\"texte\" varchar(40), \"entier\" integer, \"reel\" double precision, "
        "\"jour\" date, \"vide\" varchar(10))");
    const std::vector<std::vector<TClientODBCEssai::TParametre>> lignes{
        {std::string("Dupont"), 1, 2.5, TClientODBCEssai::TDate{"2024-09-02"}, std::monostate{}},
        {std::string("O'Brien"), 2, 3.25, TClientODBCEssai::TDate{"2024-12-31"}, std::monostate{}},
        {std::string("Éloïse"), 3, 0.5, TClientODBCEssai::TDate{"2025-01-15"}, std::string("rempli")},
        {std::string("Zoé"), 4, 10.0, TClientODBCEssai::TDate{"2025-06-30"}, std::monostate{}},
        {std::string("Martin"), 5, 1.75, TClientODBCEssai::TDate{"2025-07-01"}, std::monostate{}}};
    for (const auto& ligne : lignes)
      client.Executer(
          "INSERT INTO \"essai_types\" (\"texte\", \"entier\", \"reel\", \"jour\", \"vide\") VALUES (?, ?, ?, ?, ?)",
          ligne);
    client.Executer("CREATE TABLE \"essai_nombres\" (\"n\" integer, \"carre\" integer)");
    for (int32_t n = 1; n <= 25; ++n)
      client.Executer("INSERT INTO \"essai_nombres\" (\"n\", \"carre\") VALUES (?, ?)", {n, n * n});
  }
  static void TearDownTestSuite() {
    Serveur.reset();
    TCleInstallation::DefinirChemin({});
    Dossier.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(Serveur && Serveur->EnMarche()) << (Serveur ? Serveur->Erreur() : "");
    GTuplesCatalogue.clear();
  }
  void TearDown() override { SetDelaiRequetesSQL(30); }

  static int64_t NombreDeLignes() {
    TClientODBCEssai client(Serveur->ChaineConnexion());
    return client.Nombre("SELECT count(*) FROM \"essai_nombres\"");
  }

  static inline std::unique_ptr<tests::DossierTemporaire> Dossier;
  static inline std::unique_ptr<TServeurPostgreSQL> Serveur;
  essai::TLocaleEssai FLocale{"fr_FR"};
};

TEST_F(ImportSQL, CinqLignesConvertiesParLesChamps) {
  TSourceImportSQL source(Serveur->ChaineConnexion(),
                          "SELECT \"texte\", \"entier\", \"reel\", \"jour\", \"vide\" FROM \"essai_types\" ORDER BY 2",
                          nullptr);
  source.InitialiserListeChamps();
  EXPECT_EQ(source.GetListeChamps(), (std::vector<std::string>{"texte", "entier", "reel", "jour", "vide"}));
  ASSERT_EQ(source.TousChampsSource().size(), 5u);
  EXPECT_EQ(source.TousChampsSource()[0], (TypeChampSelection{"", "texte"}));
  TImportTypes import;
  TCorrespondanceImport correspondance;
  source.InitialiserCorrespondance(correspondance);
  for (int32_t i = 0; i < 5; ++i) correspondance.Associer(source.GetListeChamps()[i], import.GetChamp(i));
  source.SetNombreLignes(-1);
  EXPECT_EQ(import.LancerImport(source, correspondance, {}), 5);
  const std::vector<std::vector<std::string>> attendus{
      {"Dupont", "1", "2,5", DateEnTexte(EncoderDate(2024, 9, 2)), ""},
      {"O'Brien", "2", "3,25", DateEnTexte(EncoderDate(2024, 12, 31)), ""},
      {"Éloïse", "3", "0,5", DateEnTexte(EncoderDate(2025, 1, 15)), "rempli"},
      {"Zoé", "4", "10", DateEnTexte(EncoderDate(2025, 6, 30)), ""},
      {"Martin", "5", "1,75", DateEnTexte(EncoderDate(2025, 7, 1)), ""}};
  EXPECT_EQ(import.Tuples, attendus);
  EXPECT_EQ(source.GetNumeroEntreeCourante(), 6);
}

TEST_F(ImportSQL, UneLimiteDeNLignesEnLitN) {
  struct TCas {
    int32_t Limite;
    int32_t Lues;
  };
  for (const TCas& cas : {TCas{10, 10}, TCas{-1, 25}, TCas{0, 0}, TCas{30, 25}}) {
    TSourceImportSQL source(Serveur->ChaineConnexion(), "SELECT \"n\", \"carre\" FROM \"essai_nombres\" ORDER BY 1",
                            nullptr);
    source.InitialiserListeChamps();
    essai::TImportBrut import(2);
    TCorrespondanceImport correspondance;
    source.InitialiserCorrespondance(correspondance);
    correspondance.Associer("n", import.GetChamp(0));
    correspondance.Associer("carre", import.GetChamp(1));
    source.SetNombreLignes(cas.Limite);
    EXPECT_EQ(import.LancerImport(source, correspondance, {}), cas.Lues) << cas.Limite;
    // A second run reads the rows again from the first.
    EXPECT_EQ(import.LancerImport(source, correspondance, {}), cas.Lues) << cas.Limite;
    if (cas.Lues > 0)
      EXPECT_EQ(import.Tuples.back(),
                (std::vector<std::string>{std::to_string(cas.Lues), std::to_string(cas.Lues * cas.Lues)}));
  }
}

TEST_F(ImportSQL, LaSimulationSansToutVoirLitDixLignes) {
  for (const bool toutVoir : {false, true}) {
    TViewImportSimulationSQL vue;
    TProprietes general;
    general.Affecter("TOUTVOIR", TypeValeurProp(toutVoir));
    general.Affecter("CONNEXION", TypeValeurProp(Serveur->ChaineConnexion()));
    vue.LireOptions(general);
    vue.ViewSourceSQL()->SetRequeteSQL("SELECT \"n\", \"carre\" FROM \"essai_nombres\"");
    std::unique_ptr<TSourceImport> source = vue.InitSourceImport(true);
    auto& sql = dynamic_cast<TSourceImportSQL&>(*source);
    EXPECT_EQ(vue.ViewSourceSQL()->SourceSQL(), &sql);
    sql.InitialiserListeChamps();
    essai::TImportBrut import(2);
    TCorrespondanceImport correspondance;
    sql.InitialiserCorrespondance(correspondance);
    correspondance.Associer("n", import.GetChamp(0));
    SimulerImport(import, correspondance, sql, vue);
    EXPECT_EQ(vue.GetNbLignes(), toutVoir ? 25 : 10);
  }
}

TEST_F(ImportSQL, LesColonnesChoisiesSontCellesDuFormatSauve) {
  struct TCas {
    std::vector<std::string> Sauvees;
    std::vector<std::string> Choisies;
  };
  for (const TCas& cas : {TCas{{"absente", "autre"}, {"texte"}}, TCas{{"jour", "texte"}, {"texte", "jour"}}}) {
    TViewImportSimulationSQL vue;
    vue.ViewSourceSQL()->SetConnectionString(Serveur->ChaineConnexion());
    TProprietes arbre;
    for (const std::string& colonne : cas.Sauvees) arbre.Affecter("Enseignants." + colonne, TypeValeurProp("C1"));
    arbre.Affecter("REQUETES.REQ_Enseignants",
                   TypeValeurProp("SELECT \"texte\", \"entier\", \"jour\" FROM \"essai_types\""));
    vue.LireOptionsTable(arbre, "Enseignants");
    std::unique_ptr<TSourceImport> source = vue.InitSourceImport(true);
    auto& sql = dynamic_cast<TSourceImportSQL&>(*source);
    sql.InitialiserListeChamps();
    vue.LireOptionsTable(arbre, "Enseignants");
    EXPECT_EQ(sql.GetListeChamps(), cas.Choisies);
    EXPECT_EQ(sql.TousChampsSource().size(), 3u);
  }
  // The queries are saved per table, beside the others.
  TViewImportSimulationSQL vue;
  vue.ViewSourceSQL()->SetRequeteSQL("SELECT 1");
  TProprietes arbre;
  vue.EcrireOptionsTable(arbre, "Matieres");
  vue.ViewSourceSQL()->SetRequeteSQL("SELECT 2");
  vue.EcrireOptionsTable(arbre, "Enseignants");
  EXPECT_EQ(arbre.Get("REQUETES.REQ_Matieres", std::string()), "SELECT 1");
  EXPECT_EQ(arbre.Get("REQUETES.REQ_Enseignants", std::string()), "SELECT 2");
}

TEST_F(ImportSQL, LesEchecsSontEncadresDuTexteDuPilote) {
  std::string chaine = Serveur->ChaineConnexion();
  const std::string mauvaisMotDePasse = "Faux-mot-de-passe-123";
  const std::string sansBonMotDePasse = TChaineConnexionSQL::Composer([&] {
    auto attributs = TChaineConnexionSQL::Analyser(chaine);
    for (auto& [cle, valeur] : attributs)
      if (TChaineConnexionSQL::EstCleMotDePasse(cle)) valeur = mauvaisMotDePasse;
    return attributs;
  }());
  struct TCas {
    std::string Chaine, Requete;
    const TChaineRessource* Message;
  };
  for (const TCas& cas : {TCas{"Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=1;Database=x;Uid=x;", "SELECT 1",
                               &ImportSourceSQL_RS_ErrConnexionDB},
                          TCas{sansBonMotDePasse, "SELECT 1", &ImportSourceSQL_RS_ErrConnexionDB},
                          TCas{"Driver={Pilote inexistant};Server=x", "SELECT 1", &ImportSourceSQL_RS_ErrConnexionDB},
                          TCas{chaine, "SELECT * FROM \"table_absente\"", &ImportSourceSQL_RS_ErrRequeteSQL}}) {
    const std::string message = MessageSQL([&] {
      TSourceImportSQL source(cas.Chaine, cas.Requete, nullptr);
      source.InitialiserListeChamps();
    });
    const std::string debut = LireChaine(*cas.Message) + "\r\n~~~~~~\r\n";
    ASSERT_GT(message.size(), debut.size() + 8) << message;
    EXPECT_EQ(message.substr(0, debut.size()), debut) << message;
    EXPECT_EQ(message.substr(message.size() - 8), "\r\n~~~~~~") << message;
    EXPECT_GT(message.size(), debut.size() + 8 + 5) << "the driver's text: " << message;
    EXPECT_EQ(message.find(mauvaisMotDePasse), std::string::npos) << message;
    EXPECT_EQ(message.find(TServeurPostgreSQL::MotDePasse()), std::string::npos) << message;
  }
}

TEST_F(ImportSQL, UneChaineOleDbEstRefuseeSansDevinette) {
  const std::string message = MessageSQL(
      [] { TSourceImportSQL source("Provider=SQLOLEDB.1;Data Source=serveur;Password=x", "SELECT 1", nullptr); });
  EXPECT_EQ(message, LireChaine(ImportSourceSQL_RS_ErrConnexionDB) + "\r\n~~~~~~\r\n" +
                         LireChaine(ChaineConnexionSQL_RS_ChaineOleDb) + "\r\n~~~~~~");
}

TEST_F(ImportSQL, UneRequeteQuiEcritEchoueEtLaTableResteIntacte) {
  for (const char* requete :
       {"INSERT INTO \"essai_nombres\" (\"n\", \"carre\") VALUES (100, 10000)", "DROP TABLE \"essai_nombres\"",
        "UPDATE \"essai_nombres\" SET \"carre\" = 0", "DELETE FROM \"essai_nombres\" RETURNING \"n\"",
        "SELECT 1; DROP TABLE \"essai_nombres\""}) {
    const std::string message = MessageSQL([&] {
      TSourceImportSQL source(Serveur->ChaineConnexion(), requete, nullptr);
      source.InitialiserListeChamps();
      essai::TImportBrut import(2);
      TCorrespondanceImport correspondance;
      source.SetNombreLignes(-1);
      import.LancerImport(source, correspondance, {});
    });
    EXPECT_EQ(message.rfind(LireChaine(ImportSourceSQL_RS_ErrRequeteSQL), 0), 0u) << requete << " : " << message;
    EXPECT_EQ(NombreDeLignes(), 25) << requete;
  }
  TClientODBCEssai client(Serveur->ChaineConnexion());
  EXPECT_EQ(client.Nombre("SELECT sum(\"carre\") FROM \"essai_nombres\""), 5525);
}

TEST_F(ImportSQL, UnServeurArreteEnCoursDeRequeteFinitDansLeDelai) {
  SetDelaiRequetesSQL(5);
  TSourceImportSQL source(Serveur->ChaineConnexion(), "SELECT pg_sleep(60) AS \"attente\"", nullptr);
  std::thread arret([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    Serveur->Arreter();
  });
  const auto debut = std::chrono::steady_clock::now();
  const std::string message = MessageSQL([&] { source.InitialiserListeChamps(); });
  const auto duree = std::chrono::steady_clock::now() - debut;
  arret.join();
  EXPECT_EQ(message.rfind(LireChaine(ImportSourceSQL_RS_ErrRequeteSQL), 0), 0u) << message;
  EXPECT_LT(duree, std::chrono::seconds(5 + 2));
  ASSERT_TRUE(Serveur->Demarrer()) << Serveur->Erreur();
}

TEST_F(ImportSQL, UneRequeteTropLongueFinitAuDelai) {
  SetDelaiRequetesSQL(1);
  TSourceImportSQL source(Serveur->ChaineConnexion(), "SELECT pg_sleep(20) AS \"attente\"", nullptr);
  const auto debut = std::chrono::steady_clock::now();
  const std::string message = MessageSQL([&] { source.InitialiserListeChamps(); });
  EXPECT_EQ(message.rfind(LireChaine(ImportSourceSQL_RS_ErrRequeteSQL), 0), 0u) << message;
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(1 + 3));
}

TEST_F(ImportSQL, UnServeurQuiNeRepondPasFinitAuDelaiDeConnexion) {
  // A listener that accepts and never speaks: the login waits no longer than the time-out.
  const int ecoute = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(ecoute, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(adresse);
  ASSERT_EQ(bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), taille), 0);
  ASSERT_EQ(listen(ecoute, 4), 0);
  ASSERT_EQ(getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille), 0);
  const std::string chaine =
      "Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + std::to_string(ntohs(adresse.sin_port)) +
      ";Database=x;Uid=x;Pwd=x;";
  SetDelaiRequetesSQL(2);
  const auto debut = std::chrono::steady_clock::now();
  const std::string message = MessageSQL([&] {
    TSourceImportSQL source(chaine, "SELECT 1", nullptr);
    source.InitialiserListeChamps();
  });
  const auto duree = std::chrono::steady_clock::now() - debut;
  close(ecoute);
  EXPECT_EQ(message.rfind(LireChaine(ImportSourceSQL_RS_ErrConnexionDB), 0), 0u) << message;
  EXPECT_LT(duree, std::chrono::seconds(2 + 3));
}

class ImportSQLAuto : public ImportSQL {
 protected:
  void SetUp() override {
    ImportSQL::SetUp();
    FFabrique.emplace(IFabriqueViewImportAutomatique::IID, static_cast<IFabriqueViewImportAutomatique*>(&FObjet));
  }
  void TearDown() override {
    FFabrique.reset();
    ImportSQL::TearDown();
  }
  // Saves the format of the teachers' table: the connection, the query, the columns "nom" and "num" to C1 and C2.
  std::filesystem::path EcrireFormat(const std::string& ANom, const std::string& ARequete) {
    TVueCatalogueEssai vue;
    EXPECT_TRUE(vue.SetTableActivePourImportAutomatique(tiaEnseignant));
    TViewImportSimulationSQL simulation;
    simulation.ViewSourceSQL()->SetConnectionString(Serveur->ChaineConnexion());
    simulation.ViewSourceSQL()->SetRequeteSQL(ARequete);
    TCorrespondanceImport correspondance;
    correspondance.Associer("nom", vue.Table()->GetChamp(0));
    correspondance.Associer("num", vue.Table()->GetChamp(1));
    TImportExportSauvegardeFormat format;
    const std::filesystem::path fichier = Dossier->Chemin() / ANom;
    format.EcrireLesParametresDImport(fichier.string(), &vue, &simulation, &correspondance);
    return fichier;
  }

  TFabriqueCatalogueEssai FObjet;
  std::optional<tests::TEnregistrementsEssai> FFabrique;
  tests::TJournalCapture FJournal;
  tests::TPileMessagesEssai FMessages;
};

TEST_F(ImportSQLAuto, LeFormatSauveNeGardePasLeMotDePasseEtSeConnecteQuandMeme) {
  const std::filesystem::path fichier =
      EcrireFormat("Profs.xml", "SELECT \"texte\" AS \"nom\", \"entier\" AS \"num\" FROM \"essai_types\" ORDER BY 2");
  const std::string octets = essai::LireFichier(fichier);
  EXPECT_EQ(octets.find(TServeurPostgreSQL::MotDePasse()), std::string::npos);
  EXPECT_EQ(octets.find("secret"), std::string::npos);
  EXPECT_NE(octets.find("CONNEXION"), std::string::npos);
  EXPECT_NE(octets.find("*scelle*"), std::string::npos);
  EXPECT_NE(octets.find("REQ_Enseignants"), std::string::npos);

  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaEnseignant, "Profs.xml");
  parametres.SetActif(tiaEnseignant, true);
  parametres.SetFrequence(tiaEnseignant, FE_HeureFixe);
  ImporterSQLAutomatique(parametres, tiaEnseignant, FE_HeureFixe, false, Dossier->Chemin());
  ASSERT_EQ(GTuplesCatalogue.size(), 5u);
  EXPECT_EQ(GTuplesCatalogue[1], (std::vector<std::string>{"O'Brien", "2"}));
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  const tests::TEvenementJournal& e = FJournal.journaux->Evenements[0];
  EXPECT_EQ(e.Categorie, "Import");
  EXPECT_EQ(e.Priorite, "Informations");
  EXPECT_EQ(e.Information, "Import SQL automatique: Les Enseignants");
  EXPECT_EQ(e.Detail, "Succès de l'opération");
  EXPECT_TRUE(FMessages.Messages->Messages.empty());
}

TEST_F(ImportSQLAuto, UnTypeInactifNEstImporteQueForce) {
  EcrireFormat("DefautImportSQL.xml", "SELECT \"texte\" AS \"nom\", \"entier\" AS \"num\" FROM \"essai_types\"");
  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaEnseignant, "");
  parametres.SetFrequence(tiaEnseignant, FE_HeureFixe);
  ImporterSQLAutomatique(parametres, tiaEnseignant, FE_HeureFixe, false, Dossier->Chemin());
  EXPECT_TRUE(GTuplesCatalogue.empty());
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Import SQL automatique");
  EXPECT_EQ(FJournal.journaux->Evenements[0].Priorite, "Anomalie");
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Echec de l'opération:Import auto inactif");

  FJournal.journaux->Evenements.clear();
  ImporterSQLAutomatique(parametres, tiaEnseignant, FE_HeureFixe, true, Dossier->Chemin());
  EXPECT_EQ(GTuplesCatalogue.size(), 5u);
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Succès de l'opération");

  // A frequency that is neither a fixed hour nor an interval is refused unless forced.
  FJournal.journaux->Evenements.clear();
  parametres.SetActif(tiaEnseignant, true);
  parametres.SetFrequence(tiaEnseignant, FE_Fermeture);
  ImporterSQLAutomatique(parametres, tiaEnseignant, FE_Fermeture, false, Dossier->Chemin());
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Echec de l'opération:Horaire d'import incohérent");
}

TEST_F(ImportSQLAuto, ZeroLigneEstJournaliseeCommeUnEchec) {
  EcrireFormat("Vide.xml", "SELECT \"texte\" AS \"nom\", \"entier\" AS \"num\" FROM \"essai_types\" WHERE false");
  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaEnseignant, "Vide.xml");
  int32_t nombre = -1;
  EXPECT_FALSE(ImporterSQL(parametres, tiaEnseignant, Dossier->Chemin(), nombre));
  EXPECT_EQ(nombre, 0);
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Import SQL automatique: Les Enseignants");
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Echec de l'opération:");
  // A type the catalogue has no table for imports nothing.
  EXPECT_FALSE(ImporterSQL(parametres, tiaStage, Dossier->Chemin(), nombre));
}

TEST_F(ImportSQLAuto, UneErreurDeRequeteEstJournaliseeDeuxFoisPuisTransmise) {
  EcrireFormat("Faux.xml", "SELECT * FROM \"table_absente\"");
  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaEnseignant, "Faux.xml");
  parametres.SetActif(tiaEnseignant, true);
  parametres.SetFrequence(tiaEnseignant, FE_IntervalleRegulier);
  EXPECT_THROW(ImporterSQLAutomatique(parametres, tiaEnseignant, FE_IntervalleRegulier, false, Dossier->Chemin()),
               EErreurRechercheSQL);
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 2u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Information, "Import SQL automatique: Les Enseignants");
  EXPECT_EQ(FJournal.journaux->Evenements[1].Information, "Import SQL automatique");
  for (const auto& e : FJournal.journaux->Evenements) EXPECT_EQ(e.Detail, "Echec de l'opération:");
}

}  // namespace
}  // namespace korvo
