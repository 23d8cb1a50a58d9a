#include "planning/importexport/SupImportExportGroupe.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

using TTuples = std::vector<std::map<std::string, std::string>>;

class ImportExportGroupe : public PlanningServi {
 protected:
  using PlanningServi::PlanningServi;
  TResultatImport Importer(const std::vector<std::string>& AChamps,
                           const std::vector<std::vector<std::string>>& ALignes) {
    TImportGroupe import;
    TResultatImport r = ImporterTexte(import, AChamps, ALignes);
    FComptes = Comptes(import);
    return r;
  }
  TTuples Exporter(bool ADeployer, bool AAutomatique = true) {
    TExportGroupe exporte;
    exporte.SetSurExportAutomatique(AAutomatique);
    TCibleEssai cible;
    cible.Options.DeployerLesRessources = ADeployer;
    return ExporterTout(exporte, cible);
  }
  static std::vector<std::string> Colonne(const TTuples& ATuples, const std::string& AColonne) {
    std::vector<std::string> valeurs;
    for (const auto& t : ATuples) valeurs.push_back(t.count(AColonne) ? t.at(AColonne) : std::string());
    return valeurs;
  }
  uint32_t Ressource(TypeGenreRessource AGenre, const std::string& ANom) const {
    for (uint32_t n : Xi->XiRessource->ChercherParGenre(AGenre))
      if (Xi->XiRessource->Contenu(n)->Nom == ANom) return n;
    return 0;
  }
  // The self row of a group leaves the extraction.
  void Desextraire(uint32_t AGroupe) {
    Ligne([&] {
      const uint32_t rel = Xi->XiRelationRessources->TrouverRelation(AGroupe, AGroupe);
      TypeRelationRessources relation = *Xi->XiRelationRessources->Contenu(rel);
      relation.EstExtrait = false;
      Xi->XiRelationRessources->ModifierArticle(rel, relation);
      return 0;
    });
  }
  std::pair<int32_t, int32_t> Compte(const std::string& AEntite) const { return CompteDe(FComptes, AEntite); }

  TComptesRapport FComptes;
};

// A group of three components: n, n.001 to n.003 with the deploy option (the components repeating the group's CODE
// and NOM, the group line with empty component columns), one line without it.
TEST_F(ImportExportGroupe, ExportDeploye) {
  ASSERT_EQ(
      Importer({"NOM", "CODE", "NOM_COMPOS"}, {{"G", "g", "A"}, {"G", "g", "B"}, {"G", "g", "<C><P>C1"}}).Acceptees, 3);
  EXPECT_EQ(Compte("Groupe"), std::make_pair(1, 0));
  EXPECT_EQ(Compte("Composante"), std::make_pair(3, 0));
  EXPECT_EQ(Compte("Diplome"), std::make_pair(3, 0));
  const TTuples deploye = Exporter(true);
  EXPECT_EQ(Colonne(deploye, "NUMERO"), (std::vector<std::string>{"1", "1.001", "1.002", "1.003"}));
  EXPECT_EQ(Colonne(deploye, "NOM"), (std::vector<std::string>{"G", "G", "G", "G"}));
  EXPECT_EQ(Colonne(deploye, "CODE"), (std::vector<std::string>{"g", "g", "g", "g"}));
  EXPECT_EQ(Colonne(deploye, "NOM_COMPOS"), (std::vector<std::string>{"", "A", "B", "<C><P>C1"}));
  EXPECT_EQ(Colonne(deploye, "CODE_COMPOS")[0], "");
  EXPECT_EQ(Colonne(Exporter(false), "NUMERO"), (std::vector<std::string>{"1"}));
  // The same lines again add nothing.
  ASSERT_EQ(Importer({"NOM", "CODE", "NOM_COMPOS"}, {{"G", "g", "A"}}).Acceptees, 1);
  EXPECT_TRUE(FComptes.empty());
}

// An interactive export skips a group out of the extraction and its components, the first entry included.
TEST_F(ImportExportGroupe, ExportInteractif) {
  ASSERT_EQ(Importer({"NOM", "NOM_COMPOS"}, {{"F", "A"}, {"G", "B"}, {"G", "C"}, {"H", "D"}}).Acceptees, 4);
  Desextraire(Ressource(korvo::Groupe, "F"));
  Desextraire(Ressource(korvo::Groupe, "H"));
  const TTuples tuples = Exporter(true, false);
  EXPECT_EQ(Colonne(tuples, "NUMERO"), (std::vector<std::string>{"1", "1.001", "1.002"}));
  EXPECT_EQ(Colonne(tuples, "NOM_COMPOS"), (std::vector<std::string>{"", "B", "C"}));
  EXPECT_EQ(Exporter(true, true).size(), 7u);
}

// The group a line names: none without identifier and name; by identifier its name or code agreeing.
TEST_F(ImportExportGroupe, Recherche) {
  EXPECT_EQ(Importer({"ID_EXT", "NOM", "CODE"}, {{"", "", "X"}}).Acceptees, 0);
  ASSERT_EQ(Importer({"ID_EXT", "NOM", "EFF_SAISI"}, {{"UID-G", "G", "20"}}).Acceptees, 1);
  const uint32_t g = Ressource(korvo::Groupe, "G");
  EXPECT_EQ(Xi->XiRessource->Contenu(g)->Identifiant, "UID-G");
  EXPECT_EQ(Xi->XiRessource->Contenu(g)->EffectifSaisi, 20);
  EXPECT_EQ(Importer({"ID_EXT", "NOM", "CODE"}, {{"UID-G", "Autre", "X"}}).Acceptees, 0);
  ASSERT_EQ(Importer({"ID_EXT", "EFF_SAISI"}, {{"UID-G", "25"}}).Acceptees, 1);
  EXPECT_EQ(Compte("Groupe"), std::make_pair(0, 1));
  EXPECT_EQ(Importer({"ID_EXT"}, {{"UID-Inconnu"}}).Acceptees, 0);
}

// A change the group service refuses (the name and code of another group) refuses the line, its identifier undone.
TEST_F(ImportExportGroupe, ModificationRefuseeParLeService) {
  ASSERT_EQ(Importer({"ID_EXT", "NOM", "CODE"}, {{"UID-G", "G", "c"}, {"UID-H", "H", "c"}}).Acceptees, 2);
  const uint32_t h = Ressource(korvo::Groupe, "H");
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  EXPECT_EQ(
      Importer({"ID_EXT", "NEW_ID", "NOM", "CODE", "EFF_SAISI"}, {{"UID-H", "UID-NEUF", "G", "c", "30"}}).Acceptees, 0);
  EXPECT_EQ(Xi->XiRessource->Contenu(h)->Identifiant, "UID-H");
  EXPECT_TRUE(FComptes.empty());
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
}

class AllerRetourGroupes : public ImportExportGroupe {
 protected:
  AllerRetourGroupes() : ImportExportGroupe(TProfilPlanning::Echelle(200)) {}
};

// Groups made in a generated planning, exported (deployed) then imported: nothing changes and nothing is counted.
TEST_F(AllerRetourGroupes, SansChangement) {
  ASSERT_EQ(Importer({"ID_EXT", "NOM", "CODE", "EFF_SAISI", "NOM_COMPOS"},
                     {{"UID-G", "G", "g", "12", "A"}, {"UID-G", "G", "g", "12", "<C><P>C1"}, {"", "H", "", "", "D"}})
                .Acceptees,
            3);
  // H has no identifier, its component one: the component's line must not give it to H.
  TImportPromotion promotion;
  ASSERT_EQ(ImporterTexte(promotion, {"NOM", "NEW_ID"}, {{"D", "UID-D"}}).Acceptees, 1);
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  const std::vector<std::string> colonnes = {"ID_EXT", "NOM", "CODE", "EFF_SAISI", "CODE_COMPOS", "NOM_COMPOS"};
  std::vector<std::vector<std::string>> lignes;
  for (const auto& t : Exporter(true)) {
    std::vector<std::string> ligne;
    for (const auto& c : colonnes) ligne.push_back(t.count(c) ? t.at(c) : std::string());
    lignes.push_back(ligne);
  }
  EXPECT_EQ(lignes.size(), 5u);
  const TResultatImport r = Importer(colonnes, lignes);
  EXPECT_EQ(r.Acceptees, static_cast<int32_t>(lignes.size())) << r.Rapport;
  EXPECT_TRUE(FComptes.empty()) << r.Rapport;
  EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  EXPECT_EQ(Xi->XiRessource->Contenu(Ressource(korvo::Groupe, "H"))->Identifiant, "");
}

}  // namespace
}  // namespace korvo::tests
