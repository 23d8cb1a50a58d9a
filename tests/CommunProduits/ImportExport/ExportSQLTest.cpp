// The SQL export scripts: the statements of a table in each form, the buffering of the pieces, the script of a
// generated planning loaded by PostgreSQL's psql into a fresh database (one server for the suite), the MySQL and
// Oracle forms, the encodings, the automatic export's path and journal, and a failed write that leaves the previous
// script whole.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "ClientODBCEssai.h"
#include "CommunProduits/ImportExport/ExportSQL.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "ServeurPostgreSQL.h"
#include "TexteEssai.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/I_GestionStructureParam.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {
namespace {

using tests::TClientODBCEssai;
using tests::TServeurPostgreSQL;

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

TEST(TamponScriptSQL, UneLigneVideApresChaqueCentUnPiecesEtALaFin) {
  std::vector<std::string> ecrits;
  TTamponScriptSQL tampon([&](const std::string& t) { ecrits.push_back(t); });
  std::string attendu;
  for (int32_t i = 1; i <= 250; ++i) {
    tampon.AjouterLigne("P" + std::to_string(i));
    attendu += "P" + std::to_string(i) + "\r\n";
    if (i == 101 || i == 202) attendu += "\r\n";
  }
  tampon.Terminer();
  attendu += "\r\n";
  ASSERT_EQ(ecrits.size(), 3u);
  std::string script;
  for (const std::string& e : ecrits) script += e;
  EXPECT_EQ(script, attendu);
  TTamponScriptSQL formes([&](const std::string& t) { ecrits.assign(1, t); });
  formes.AjouterCommentaire(" c ");
  formes.AjouterRequete("DROP TABLE T");
  formes.Terminer();
  EXPECT_EQ(ecrits[0], "/* c */\r\nDROP TABLE T;\r\n\r\n");
}

TEST(StructureTableSQL, InstructionsDeChaqueForme) {
  struct TCas {
    TypeFormatSpecifiqueSQL Format;
    std::map<TypeActionSQL, std::string> Attendus;
    std::string Insertion;
  };
  const std::vector<TCas> cas{
      {FSSQL_Aucun,
       {{TypeActionSQL::AS_DropAlterFK, "ALTER TABLE COURS DROP CONSTRAINT AFK_COURS_SALLE"},
        {TypeActionSQL::AS_Drop, "DROP TABLE COURS"},
        {TypeActionSQL::AS_CreateTable,
         "CREATE TABLE COURS (\r\n   IDENT INTEGER NOT NULL,\r\n   NOM VARCHAR (20),\r\n   PROF INTEGER,\r\n   SALLE "
         "INTEGER,\r\n   DEBUT DATETIME,\r\n   CONSTRAINT PK_COURS PRIMARY KEY (IDENT, NOM),\r\n   CONSTRAINT "
         "FK_COURS_PROF FOREIGN KEY (PROF) REFERENCES PROFS (IDENT))"},
        {TypeActionSQL::AS_CreateIndex,
         "CREATE  INDEX IX_NOM ON COURS (NOM, PROF);\r\nCREATE UNIQUE INDEX UX_SALLE ON COURS (SALLE)"},
        {TypeActionSQL::AS_AlterFK,
         "ALTER TABLE COURS ADD CONSTRAINT AFK_COURS_SALLE FOREIGN KEY (SALLE) REFERENCES PROFS (IDENT)"}},
       "INSERT INTO COURS (IDENT, NOM, PROF, SALLE, DEBUT) VALUES (7, 'l''\\aula', NULL, 3, '2024-09-02 08:30:00')"},
      {FSSQL_MySQL,
       {{TypeActionSQL::AS_DropAlterFK, "ALTER TABLE COURS DROP FOREIGN KEY AFK_COURS_SALLE"},
        {TypeActionSQL::AS_Drop, "DROP TABLE IF EXISTS COURS"},
        {TypeActionSQL::AS_CreateTable,
         "CREATE TABLE IF NOT EXISTS COURS (\r\n   IDENT INTEGER UNSIGNED NOT NULL,\r\n   NOM VARCHAR (20),\r\n   PROF "
         "INTEGER UNSIGNED,\r\n   SALLE INTEGER UNSIGNED,\r\n   DEBUT DATETIME,\r\n   CONSTRAINT PK_COURS PRIMARY KEY "
         "(IDENT, NOM),\r\n   CONSTRAINT FK_COURS_PROF FOREIGN KEY (PROF) REFERENCES PROFS (IDENT)) COLLATE "
         "latin1_general_cs"}},
       "INSERT INTO COURS (IDENT, NOM, PROF, SALLE, DEBUT) VALUES (7, 'l''\\\\aula', NULL, 3, '2024-09-02 08:30:00')"},
      {FSSQL_Oracle,
       {{TypeActionSQL::AS_Drop, "DROP TABLE COURS"}},
       "INSERT INTO COURS (IDENT, NOM, PROF, SALLE, DEBUT) VALUES (7, 'l''\\aula', NULL, 3, To_Date('2024-09-02 "
       "08:30:00', 'YYYY-MM-DD HH24:MI:SS'))"}};
  for (const TCas& c : cas) {
    TStructureTableSQL profs(c.Format);
    profs.SetNomTable("PROFS");
    profs.AjouterChamp(std::make_unique<TStructureChampCardinal>("IDENT", true));
    TStructureTableSQL cours(c.Format);
    cours.SetNomTable("COURS");
    cours.AjouterChamp(std::make_unique<TStructureChampCardinal>("IDENT", true))->SetValeur(7);
    cours.AjouterChamp(std::make_unique<TStructureChampChaine>("NOM", 20))->SetValeur("l'\\aula");
    cours.AjouterChamp(std::make_unique<TStructureChampReference>("PROF", false))->SetValeur(0);
    cours.AjouterChamp(std::make_unique<TStructureChampReference>("SALLE", false))->SetValeur(3);
    cours.AjouterChamp(std::make_unique<TStructureChampDate>("DEBUT", false))
        ->SetValeur(EncoderDateHeure(2024, 9, 2, 8, 30, 0, 0));
    cours.SetContraintePK("PK_COURS", {"IDENT", "NOM"});
    cours.AjouterIndex("IX_NOM", false, {"NOM", "PROF"});
    cours.AjouterIndex("UX_SALLE", true, {"SALLE"});
    cours.AjouterContrainteFK("FK_COURS_PROF", "PROF", &profs);
    cours.AjouterContrainteAlterFK("AFK_COURS_SALLE", "SALLE", &profs);
    for (const auto& [action, attendu] : c.Attendus)
      EXPECT_EQ(cours.GetSQLStructure(action), attendu) << static_cast<int>(c.Format);
    EXPECT_EQ(cours.GetSQLDonnees(), c.Insertion) << static_cast<int>(c.Format);
    // Without keys: the name and the parenthesised columns, the list starting with a line break; no index, no
    // deferred key: nothing.
    EXPECT_EQ(profs.GetSQLStructure(TypeActionSQL::AS_CreateTable),
              std::string(c.Format == FSSQL_MySQL ? "CREATE TABLE IF NOT EXISTS PROFS (\r\n   IDENT INTEGER UNSIGNED "
                                                    "NOT NULL) COLLATE latin1_general_cs"
                                                  : "CREATE TABLE PROFS (\r\n   IDENT INTEGER NOT NULL)"));
    EXPECT_EQ(profs.GetSQLStructure(TypeActionSQL::AS_CreateIndex), "");
    EXPECT_EQ(profs.GetSQLStructure(TypeActionSQL::AS_AlterFK), "");
    // Every key deferred: none in the creation, all added and dropped by the deferred statements.
    cours.SetClesEtrangeresDifferees(true);
    EXPECT_EQ(cours.GetSQLStructure(TypeActionSQL::AS_CreateTable).find("FOREIGN KEY"), std::string::npos);
    EXPECT_EQ(cours.GetSQLStructure(TypeActionSQL::AS_AlterFK),
              "ALTER TABLE COURS ADD CONSTRAINT FK_COURS_PROF FOREIGN KEY (PROF) REFERENCES PROFS (IDENT);\r\n"
              "ALTER TABLE COURS ADD CONSTRAINT AFK_COURS_SALLE FOREIGN KEY (SALLE) REFERENCES PROFS (IDENT)");
    EXPECT_EQ(cours.GetSQLStructure(TypeActionSQL::AS_DropAlterFK),
              std::string("ALTER TABLE COURS DROP ") + (c.Format == FSSQL_MySQL ? "FOREIGN KEY" : "CONSTRAINT") +
                  " FK_COURS_PROF;\r\nALTER TABLE COURS DROP " +
                  (c.Format == FSSQL_MySQL ? "FOREIGN KEY" : "CONSTRAINT") + " AFK_COURS_SALLE");
  }
}

// A parameter block exported as two rows, one of them with an apostrophe.
class TBlocEssaiSQL : public TParametresBase, public virtual IGestionStructureParam {
  KORVO_CLASSE(TBlocEssaiSQL, TParametresBase)
  KORVO_INTERFACES(TParametresBase, IGestionStructureParam)
 public:
  void Appliquer(TypeOperation, const TDictionnaireParametres&) override {}
  void SerialiserElements(IFormatter*, TypeClasseFormatSerialisation) override {}
  void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation) override {}
  bool DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& table) override {
    table.SetNomTable("PARAM_ESSAI");
    table.AjouterChamp(std::make_unique<TStructureChampInteger>("LIGNE", true));
    table.AjouterChamp(std::make_unique<TStructureChampChaine>("TEXTE", 40));
    table.SetContraintePK("PK_PARAM_ESSAI", {"LIGNE"});
    return true;
  }
  int32_t NombreLignesSQL() override { return 2; }
  void RemplirLigneSQL(TDictionnaireStructureChamp& champs, int32_t ligne) override {
    champs.Champ<TStructureChampInteger>("LIGNE")->SetValeur(ligne);
    champs.Champ<TStructureChampChaine>("TEXTE")->SetValeur(ligne == 1 ? "L'école d'été" : "sans");
  }
};

// A generated planning (small profile) with the block, stored; made once for the suite.
struct TPlanningExport {
  TPlanningExport() : Xi(TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())), Net(Xi.get()) {
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(60));
    Xi->AjouterParametres(Creer<TBlocEssaiSQL>().release());
  }
  // The SQL name and the article count of every stored table that describes itself.
  std::map<std::string, size_t> Tables() {
    std::map<std::string, size_t> tables;
    TDictionnaireStructures decrites;
    std::vector<std::unique_ptr<TStructureTable>> structures;
    for (int32_t i = 0; TNetXi* netXi = Net.GetNetTableParNum(i); ++i) {
      auto* gestion = dynamic_cast<IGestionStructure*>(netXi);
      auto structure = std::make_unique<TStructureTable>();
      if (!gestion || !gestion->DecrireStructureSQL(decrites, *structure)) continue;
      decrites[TNetXiZK::NomClasseTable(netXi->GetXi())] = structure.get();
      tables[structure->GetNomTable()] = netXi->GetXi()->Xi().Nombre();
      structures.push_back(std::move(structure));
    }
    return tables;
  }
  std::unique_ptr<TBaseXiZK> Xi;
  TNetBaseZK Net;
};

// Fails the Nth write.
class TExportSQLEnEchec : public TExportSQL {
 public:
  TExportSQLEnEchec(TNetBase* base, std::string fichier, int32_t echec)
      : TExportSQL(base, std::move(fichier), FSSQL_Aucun, TEF_Utf8), Echec(echec) {}
  bool EcrireOctets(int descripteur, std::string_view octets) override {
    if (++Ecritures == Echec) return false;
    return TExportSQL::EcrireOctets(descripteur, octets);
  }
  int32_t Echec;
  int32_t Ecritures = 0;
};

class ExportSQL : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Planning = std::make_unique<TPlanningExport>(); }
  static void TearDownTestSuite() { Planning.reset(); }
  std::string Exporter(TypeFormatSpecifiqueSQL format, TypeEncodageFichier encodage = TEF_Utf8) {
    const std::filesystem::path fichier = FDossier / "script.sql";
    TExportSQL exportSQL(&Planning->Net, fichier.string(), format, encodage);
    EXPECT_TRUE(exportSQL.Executer()) << exportSQL.Erreur();
    return essai::LireFichier(fichier);
  }
  static inline std::unique_ptr<TPlanningExport> Planning;
  tests::DossierTemporaire FDossier;
};

TEST_F(ExportSQL, MySQLSupprimeLesClesPuisLesTablesEnOrdreInverse) {
  const std::string script = Exporter(FSSQL_MySQL).substr(3);
  EXPECT_EQ(script.find("/* Script  : MySQL */\r\n"), script.find("*/\r\n") + 4);
  std::vector<std::string> creees, supprimees;
  const std::regex creation("CREATE TABLE IF NOT EXISTS (\\w+) \\("), suppression("DROP TABLE IF EXISTS (\\w+);");
  // The tables' statements (the parameter blocks' follow in their own order).
  for (std::sregex_iterator it(script.begin(), script.end(), creation), fin; it != fin; ++it)
    if ((*it)[1] != "PARAM_ESSAI") creees.push_back((*it)[1]);
  for (std::sregex_iterator it(script.begin(), script.end(), suppression), fin; it != fin; ++it)
    if ((*it)[1] != "PARAM_ESSAI") supprimees.push_back((*it)[1]);
  ASSERT_GT(creees.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(supprimees.rbegin(), supprimees.rend()), creees);
  EXPECT_EQ(Compter(script, " COLLATE latin1_general_cs;\r\n"), creees.size() + 1);
  // Every foreign key is added once the rows are in, and dropped first.
  const size_t donnees = script.find("/*---  Contenu des tables Zekora  ---*/");
  EXPECT_GT(script.find("FOREIGN KEY ("), donnees);
  EXPECT_GT(Compter(script, " ADD CONSTRAINT "), 10u);
  EXPECT_EQ(Compter(script, " ADD CONSTRAINT "), Compter(script, " DROP FOREIGN KEY "));
  const size_t premiereSuppression = script.find("DROP TABLE IF EXISTS");
  const size_t derniereCle = script.rfind("DROP FOREIGN KEY");
  if (derniereCle != std::string::npos) EXPECT_LT(derniereCle, premiereSuppression);
  EXPECT_EQ(script.find("DROP CONSTRAINT"), std::string::npos);
  EXPECT_LT(script.find("PARAM_ESSAI"), script.find("/*---  Contenu des tables Zekora  ---*/"));
  EXPECT_NE(script.find("INSERT INTO PARAM_ESSAI (LIGNE, TEXTE) VALUES (1, 'L''école d''été');\r\n"),
            std::string::npos);
}

TEST_F(ExportSQL, OracleEtLesEncodages) {
  const std::string oracle = Exporter(FSSQL_Oracle);
  EXPECT_NE(oracle.find("/* Script  : ORACLE */\r\n \r\nWHENEVER SQLERROR CONTINUE;\r\n \r\n/*-----"),
            std::string::npos);
  EXPECT_EQ(Exporter(FSSQL_Aucun).find("WHENEVER"), std::string::npos);
  struct TCas {
    TypeEncodageFichier Encodage;
    std::string Debut;
  };
  for (const TCas& c : {TCas{TEF_Utf8, "\xEF\xBB\xBF/* Version : "},
                        TCas{TEF_Unicode, std::string("\xFF\xFE/\0*\0", 6)}, TCas{TEF_ANSI, "/* Version : "}})
    EXPECT_EQ(Exporter(FSSQL_Aucun, c.Encodage).substr(0, c.Debut.size()), c.Debut) << c.Encodage;
  const std::string ansi = Exporter(FSSQL_Aucun, TEF_ANSI);
  EXPECT_NE(ansi.find("/* Script  : G\xE9n\xE9rique */"), std::string::npos);
}

TEST_F(ExportSQL, UneEcritureEnEchecLaisseLAncienScriptEntier) {
  const std::filesystem::path fichier = FDossier / "script.sql";
  std::ofstream(fichier) << "ancien script";
  for (const int32_t echec : {1, 2, 5}) {
    TExportSQLEnEchec exportSQL(&Planning->Net, fichier.string(), echec);
    EXPECT_FALSE(exportSQL.Executer()) << echec;
    EXPECT_FALSE(exportSQL.Erreur().empty());
    EXPECT_EQ(essai::LireFichier(fichier), "ancien script") << echec;
    size_t fichiers = 0;
    for (const auto& entree : std::filesystem::directory_iterator(FDossier.Chemin())) ++fichiers, (void)entree;
    EXPECT_EQ(fichiers, 1u) << "the temporary file is removed";
  }
  // A folder that does not exist: nothing written, a failure.
  TExportSQL ailleurs(&Planning->Net, (FDossier / "absent" / "x.sql").string(), FSSQL_Aucun, TEF_Utf8);
  EXPECT_FALSE(ailleurs.Executer());
}

TEST_F(ExportSQL, LExportAutomatiqueEcritDansLeDossierEtJournalise) {
  tests::TJournalCapture journal;
  std::filesystem::create_directories(FDossier / "scripts");
  TParametresExportAutoSQL parametres;
  parametres.Repertoire = (FDossier / "scripts").string();  // without trailing separator
  parametres.NomFichier = "_ZK_SQL.sql";
  parametres.Actif = true;
  parametres.Frequence = FE_IntervalleRegulier;
  parametres.Format = FSSQL_MySQL;
  EXPECT_TRUE(ExporterSQLAutomatique(parametres, FE_IntervalleRegulier, &Planning->Net));
  EXPECT_TRUE(std::filesystem::exists(FDossier / "scripts" / "_ZK_SQL.sql"));
  EXPECT_FALSE(std::filesystem::exists(FDossier / "scripts_ZK_SQL.sql"));
  ASSERT_EQ(journal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(journal.journaux->Evenements[0].Categorie, "Export");
  EXPECT_EQ(journal.journaux->Evenements[0].Priorite, "Informations");
  EXPECT_EQ(journal.journaux->Evenements[0].Information, "Export automatique SQL");
  EXPECT_EQ(journal.journaux->Evenements[0].Detail, "Succès de l'opération");
  // Another frequency, an inactive setting or a missing folder: nothing written, a failure journaled.
  std::filesystem::remove(FDossier / "scripts" / "_ZK_SQL.sql");
  TParametresExportAutoSQL inactif = parametres, absent = parametres;
  inactif.Actif = false;
  absent.Repertoire = (FDossier / "absent").string();
  EXPECT_FALSE(ExporterSQLAutomatique(parametres, FE_HeureFixe, &Planning->Net));
  EXPECT_FALSE(ExporterSQLAutomatique(inactif, FE_IntervalleRegulier, &Planning->Net));
  EXPECT_FALSE(ExporterSQLAutomatique(absent, FE_IntervalleRegulier, &Planning->Net));
  EXPECT_FALSE(std::filesystem::exists(FDossier / "scripts" / "_ZK_SQL.sql"));
  ASSERT_EQ(journal.journaux->Evenements.size(), 4u);
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(journal.journaux->Evenements[i].Detail, "Echec de l'opération");
}

class ExportSQLPostgres : public ExportSQL {
 protected:
  static void SetUpTestSuite() {
    ExportSQL::SetUpTestSuite();
    Serveur = std::make_unique<TServeurPostgreSQL>();
  }
  static void TearDownTestSuite() {
    Serveur.reset();
    ExportSQL::TearDownTestSuite();
  }
  void SetUp() override { ASSERT_TRUE(Serveur && Serveur->EnMarche()) << (Serveur ? Serveur->Erreur() : ""); }
  static inline std::unique_ptr<TServeurPostgreSQL> Serveur;
};

TEST_F(ExportSQLPostgres, LeScriptGeneriqueSeChargeDansUneBaseNeuve) {
  // psql reads a byte-order mark as text: the script is given without it. PostgreSQL has no DATETIME type: the
  // fresh base gets it as a domain.
  const std::string script = Exporter(FSSQL_Aucun);
  ASSERT_EQ(script.substr(0, 3), "\xEF\xBB\xBF");
  const std::filesystem::path sansMarque = FDossier / "script-psql.sql";
  std::ofstream(sansMarque, std::ios::binary) << script.substr(3);
  {
    TClientODBCEssai client(Serveur->ChaineConnexion());
    client.Executer("CREATE DATABASE \"export_neuve\"");
  }
  const std::string chaine =
      std::regex_replace(Serveur->ChaineConnexion(), std::regex("Database=postgres"), "Database=export_neuve");
  TClientODBCEssai client(chaine);
  client.Executer("CREATE DOMAIN \"datetime\" AS timestamp(0)");
  // Into the fresh base, only the drops fail (nothing to drop yet); then the whole script runs without error.
  std::string erreurs;
  const std::filesystem::path avecErreurs = FDossier / "script-sans-arret.sql";
  std::ofstream(avecErreurs, std::ios::binary) << "\\set ON_ERROR_STOP 0\r\n" << script.substr(3);
  EXPECT_EQ(Serveur->Psql(avecErreurs, erreurs, "export_neuve"), 0) << erreurs.substr(0, 2000);
  std::istringstream lignes(erreurs);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (ligne.find("ERROR:") != std::string::npos) EXPECT_NE(ligne.find("does not exist"), std::string::npos) << ligne;
  ASSERT_EQ(Serveur->Psql(sansMarque, erreurs, "export_neuve"), 0) << erreurs.substr(0, 4000);
  EXPECT_EQ(erreurs, "");
  const std::map<std::string, size_t> tables = Planning->Tables();
  ASSERT_GT(tables.size(), 20u);
  size_t lignesTotales = 0;
  for (const auto& [table, articles] : tables) {
    EXPECT_EQ(client.Nombre("SELECT count(*) FROM " + table), static_cast<int64_t>(articles)) << table;
    lignesTotales += articles;
  }
  EXPECT_GT(lignesTotales, 500u);
  EXPECT_EQ(client.Nombre("SELECT count(*) FROM PARAM_ESSAI WHERE TEXTE = ?", {std::string("L'école d'été")}), 1);
}

}  // namespace
}  // namespace korvo
