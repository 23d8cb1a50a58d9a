// The engine's automatic SQL import through the registered catalogue of the planning base: the subjects of a table of
// a real PostgreSQL server (one per suite, started and stopped by it) imported into a served planning, journalled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CommunProduits/ImportExport/ImportExportSauvegardeFormat.h"
#include "CommunProduits/ImportExport/ImportSQLAutomatique.h"
#include "CommunProduits/ImportExport/ViewImportSimulationSQL.h"
#include "DossierTemporaire.h"
#include "JournauxEssai.h"
#include "PlanningImportExportEssai.h"
#include "ServeurPostgreSQL.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "planning/importexport/SupImportExportBaseZK.h"
#include "planning/schema/ParametresZK_ImportSQL.h"
#include "planning/schema/TableZK_Matiere.h"

namespace korvo::tests {
namespace {

class ImportSQLCatalogueZK : public PlanningServi {
 protected:
  static void SetUpTestSuite() {
    Dossier = std::make_unique<DossierTemporaire>();
    TCleInstallation::DefinirChemin(Dossier->Chemin() / "cle-installation");
    Serveur = std::make_unique<TServeurPostgreSQL>();
    if (!Serveur->EnMarche()) return;
    const std::filesystem::path script = Dossier->Chemin() / "matieres.sql";
    std::ofstream(script) << "CREATE TABLE \"matieres\" (\"code\" varchar(16), \"libelle\" varchar(30));\n"
                             "INSERT INTO \"matieres\" VALUES ('MATH', 'Mathématiques SQL'), ('HIST', 'Histoire SQL'),"
                             " ('PHYS', 'Physique SQL');\n";
    std::string erreurs;
    FCreation = Serveur->Psql(script, erreurs);
    FErreurCreation = erreurs;
  }
  static void TearDownTestSuite() {
    Serveur.reset();
    TCleInstallation::DefinirChemin({});
    Dossier.reset();
  }
  void SetUp() override {
    ASSERT_TRUE(Serveur && Serveur->EnMarche()) << (Serveur ? Serveur->Erreur() : "");
    ASSERT_EQ(FCreation, 0) << FErreurCreation;
  }

  // The subjects' SQL format in the formats' folder: the connection, the query, "code" and "libelle" to their fields.
  static void EcrireFormat(const std::string& ANom, const std::string& ARequete) {
    TViewImportBaseZK vue(true);
    ASSERT_TRUE(vue.SetTableActivePourImportAutomatique(tiaMatiere));
    TViewImportSimulationSQL simulation;
    simulation.ViewSourceSQL()->SetConnectionString(Serveur->ChaineConnexion());
    simulation.ViewSourceSQL()->SetRequeteSQL(ARequete);
    TCorrespondanceImport correspondance;
    correspondance.Associer("code", vue.Table()->ChercherChampParNomRef("CODE"));
    correspondance.Associer("libelle", vue.Table()->ChercherChampParNomRef("LIBELLE"));
    TImportExportSauvegardeFormat format;
    format.EcrireLesParametresDImport((Dossier->Chemin() / ANom).string(), &vue, &simulation, &correspondance);
  }
  std::string CodeDe(const std::string& ALibelle) const {
    for (uint32_t n : Xi->XiMatiere->Numeros().Items())
      if (Xi->XiMatiere->Contenu(n)->Libelle == ALibelle) return Xi->XiMatiere->Contenu(n)->CodeMatiere;
    return "(absente)";
  }

  static inline std::unique_ptr<DossierTemporaire> Dossier;
  static inline std::unique_ptr<TServeurPostgreSQL> Serveur;
  static inline int FCreation = -1;
  static inline std::string FErreurCreation;
  TJournalCapture FJournal;
};

TEST_F(ImportSQLCatalogueZK, LesMatieresDUneTableSontImporteesEtJournalisees) {
  EcrireFormat("Matieres.xml", "SELECT \"code\", \"libelle\" FROM \"matieres\" ORDER BY 1");
  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaMatiere, "Matieres.xml");
  parametres.SetActif(tiaMatiere, true);
  parametres.SetFrequence(tiaMatiere, FE_HeureFixe);
  ImporterSQLAutomatique(parametres, tiaMatiere, FE_HeureFixe, false, Dossier->Chemin());
  EXPECT_EQ(CodeDe("Mathématiques SQL"), "MATH");
  EXPECT_EQ(CodeDe("Histoire SQL"), "HIST");
  EXPECT_EQ(CodeDe("Physique SQL"), "PHYS");
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  const TEvenementJournal& e = FJournal.journaux->Evenements[0];
  EXPECT_EQ(e.Priorite, "Informations");
  EXPECT_EQ(e.Information, "Import SQL automatique: Matières");
  EXPECT_EQ(e.Detail, "Succès de l'opération");

  // Run again: the subjects are found by their name and left single.
  ImporterSQLAutomatique(parametres, tiaMatiere, FE_HeureFixe, false, Dossier->Chemin());
  int32_t maths = 0;
  for (uint32_t n : Xi->XiMatiere->Numeros().Items())
    maths += Xi->XiMatiere->Contenu(n)->Libelle == "Mathématiques SQL";
  EXPECT_EQ(maths, 1);
}

// A query that reads no row imports nothing and is journalled as a failure.
TEST_F(ImportSQLCatalogueZK, UneRequeteSansLigneEstUnEchecJournalise) {
  EcrireFormat("DefautImportSQL.xml", "SELECT \"code\", \"libelle\" FROM \"matieres\" WHERE false");
  TParametresImportSQL parametres;
  parametres.SetNomFormat(tiaMatiere, "");
  int32_t nombre = -1;
  EXPECT_FALSE(ImporterSQL(parametres, tiaMatiere, Dossier->Chemin(), nombre));
  EXPECT_EQ(nombre, 0);
  ASSERT_EQ(FJournal.journaux->Evenements.size(), 1u);
  EXPECT_EQ(FJournal.journaux->Evenements[0].Priorite, "Anomalie");
  EXPECT_EQ(FJournal.journaux->Evenements[0].Detail, "Echec de l'opération:");
}

}  // namespace
}  // namespace korvo::tests
