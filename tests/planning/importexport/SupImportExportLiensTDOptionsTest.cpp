#include "planning/importexport/SupImportExportLiensTDOptions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlanningImportExportEssai.h"
#include "planning/importexport/SupImportExportPromotion.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

class ImportLiens : public PlanningServi {
 protected:
  std::pair<int32_t, int32_t> Compte(const std::string& AEntite) const { return CompteDe(FComptes, AEntite); }

  // Class A: P1 (A1, A2), P2 (B1, B2); class B: P (X1) with its identifier.
  void SetUp() override {
    TImportPromotion import;
    ASSERT_EQ(ImporterTexte(import, {"NOM", "NEW_ID", "CODE"},
                            {{"<A><P1>A1", "UID-A1", "a1"},
                             {"<A><P1>A2", "", ""},
                             {"<A><P2>B1", "", ""},
                             {"<A><P2>B2", "", ""},
                             {"<B><P>X1", "UID-X1", ""}})
                  .Acceptees,
              5);
    // The links the TDs' creation made go: each test starts without any.
    Ligne([&] {
      for (uint32_t n : Xi->XiLiensPartie->Numeros().Items()) Xi->XiLiensPartie->Supprimer(n);
      return 0;
    });
    ASSERT_TRUE(Liens().empty());
  }
  TResultatImport Lier(TypeModeCreationImport AMode, const std::vector<std::vector<std::string>>& ALignes,
                       bool ASimulation = false) {
    TImportLienTdOptions import;
    TOptionsFormatImportZK options;
    options.ModeCreationImport = AMode;
    import.PreparerImport(options);
    TResultatImport r = ImporterTexte(
        import, {"PROMO_NOM", "PARTITION1", "PART1_ID", "PART1_NOM", "PARTITION2", "PART2_ID", "PART2_NOM"}, ALignes,
        ASimulation);
    FComptes = Comptes(import);
    return r;
  }
  // The links as pairs of part names, sorted.
  std::set<std::pair<std::string, std::string>> Liens() const {
    std::set<std::pair<std::string, std::string>> liens;
    for (uint32_t n : Xi->XiLiensPartie->Numeros().Items()) {
      const TypeLiensPartie& l = *Xi->XiLiensPartie->Contenu(n);
      std::string a = Xi->XiRessource->Contenu(l.NumeroRessource1)->Nom;
      std::string b = Xi->XiRessource->Contenu(l.NumeroRessource2)->Nom;
      if (b < a) std::swap(a, b);
      liens.insert({a, b});
    }
    return liens;
  }
  using TLiens = std::set<std::pair<std::string, std::string>>;
  TComptesRapport FComptes;
};

TEST_F(ImportLiens, Ajout) {
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout,
                 {{"A", "P1", "", "A1", "P2", "", "B1"}, {"A", "P1", "", "A2", "P2", "", "B2"}})
                .Acceptees,
            2);
  EXPECT_EQ(Liens(), (TLiens{{"A1", "B1"}, {"A2", "B2"}}));
  EXPECT_EQ(Compte("LienTDOption"), std::make_pair(2, 0));
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout, {{"A", "P1", "", "A1", "P2", "", "B2"}}).Acceptees, 1);
  EXPECT_EQ(Liens(), (TLiens{{"A1", "B1"}, {"A1", "B2"}, {"A2", "B2"}}));
  // Parts of two classes: no link, the line accepted.
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout, {{"A", "", "UID-A1", "", "", "UID-X1", ""}}).Acceptees, 1);
  EXPECT_EQ(Liens().size(), 3u);
  EXPECT_EQ(Compte("LienTDOption"), std::make_pair(0, 0));
  // An identifier whose part has another name and code refuses the line.
  EXPECT_EQ(Lier(TypeModeCreationImport::mciAjout, {{"A", "", "UID-A1", "Zz", "P2", "", "B1"}}).Acceptees, 0);
}

// Partial replacement: a class's links go once, before its first link in the file; the links made earlier in the
// run stay; a refused first line's removals are made again by the class's next line.
TEST_F(ImportLiens, RemplacementPartiel) {
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout,
                 {{"A", "P1", "", "A1", "P2", "", "B1"}, {"A", "P1", "", "A2", "P2", "", "B2"}})
                .Acceptees,
            2);
  const TResultatImport r = Lier(TypeModeCreationImport::mciRemplacementPartiel,
                                 {{"A", "P1", "", "A1", "P2", "UID-Inconnu", ""},  // refused after the removals
                                  {"A", "P1", "", "A1", "P2", "", "B2"},
                                  {"A", "P1", "", "A2", "P2", "", "B1"}});
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(Liens(), (TLiens{{"A1", "B2"}, {"A2", "B1"}}));
  EXPECT_EQ(Compte("LienTDOption"), std::make_pair(2, 0));
}

// Total replacement: a simulation removes nothing; a run whose every line is refused leaves every link; a run
// with a kept line replaces them all.
TEST_F(ImportLiens, RemplacementTotal) {
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout,
                 {{"A", "P1", "", "A1", "P2", "", "B1"}, {"A", "P1", "", "A2", "P2", "", "B2"}})
                .Acceptees,
            2);
  const TLiens avant = Liens();
  EXPECT_EQ(Lier(TypeModeCreationImport::mciRemplacementTotal, {{"A", "P1", "", "A1", "P2", "", "B2"}}, true).Acceptees,
            1);
  EXPECT_EQ(Liens(), avant);
  EXPECT_EQ(Lier(TypeModeCreationImport::mciRemplacementTotal,
                 {{"A", "P1", "", "A1", "P2", "UID-Inconnu", ""}, {"", "", "UID-A1", "Zz", "P2", "", "B1"}})
                .Acceptees,
            0);
  EXPECT_EQ(Liens(), avant);
  EXPECT_EQ(Lier(TypeModeCreationImport::mciRemplacementTotal, {{"A", "P1", "", "A1", "P2", "UID-Inconnu", ""},
                                                                {"A", "P1", "", "A1", "P2", "", "B2"},
                                                                {"A", "P1", "", "A2", "P2", "", "B1"}})
                .Acceptees,
            2);
  EXPECT_EQ(Liens(), (TLiens{{"A1", "B2"}, {"A2", "B1"}}));
}

// A link the service refuses (a part with itself) refuses the line; in total replacement the removals made
// with it are undone.
TEST_F(ImportLiens, LienRefuseParLeService) {
  ASSERT_EQ(Lier(TypeModeCreationImport::mciAjout, {{"A", "P1", "", "A1", "P2", "", "B1"}}).Acceptees, 1);
  const TLiens avant = Liens();
  const uint64_t empreinte = EmpreintePlanning(*Xi);
  for (TypeModeCreationImport mode : {TypeModeCreationImport::mciAjout, TypeModeCreationImport::mciRemplacementPartiel,
                                      TypeModeCreationImport::mciRemplacementTotal}) {
    EXPECT_EQ(Lier(mode, {{"A", "P1", "", "A1", "P1", "", "A1"}}).Acceptees, 0);
    EXPECT_EQ(Liens(), avant);
    EXPECT_TRUE(FComptes.empty());
    EXPECT_EQ(EmpreintePlanning(*Xi), empreinte);
  }
}

}  // namespace
}  // namespace korvo::tests
