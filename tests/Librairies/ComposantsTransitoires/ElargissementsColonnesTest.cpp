// The widening of columns: the shares of a table of rule sets over a grid of 50-pixel columns (coefficients, caps,
// a hidden column, a column that does not exist, no rule shown), the order of the rules, and the rules refused.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "GrilleEssai.h"
#include "Librairies/ComposantsTransitoires/ElargissementsColonnes.h"

namespace korvo {
namespace {

class ElargissementsColonnes : public essai::TEssaiQt {};

struct TRegle {
  std::string Nom;
  int32_t Coeff;
  int32_t Maximum;
};

struct TCasElargissement {
  const char* Nom;
  std::vector<TRegle> Regles;
  std::vector<std::string> Cachees;
  int32_t Espace;
  // Width added to each column.
  std::map<std::string, int32_t> Parts;
  int32_t Reponse;
};

TEST_F(ElargissementsColonnes, PartsDesRegles) {
  const std::vector<TCasElargissement> cas = {
      {"coefficients 1 et 3", {{"A", 1, 0}, {"B", 3, 0}}, {}, 100, {{"A", 25}, {"B", 75}}, 100},
      {"A plafonnée à 10, B sans plafond", {{"A", 1, 10}, {"B", 1, 0}}, {}, 100, {{"A", 10}, {"B", 90}}, 100},
      {"plafond défini après la règle libre", {{"B", 1, 0}, {"A", 1, 10}}, {}, 100, {{"A", 10}, {"B", 90}}, 100},
      {"colonne cachée : rien, et hors du partage",
       {{"A", 1, 0}, {"B", 1, 0}, {"C", 2, 0}},
       {"B"},
       100,
       {{"A", 33}, {"B", 0}, {"C", 67}},
       100},
      {"deux plafonds puis le reste",
       {{"C", 2, 0}, {"A", 1, 10}, {"B", 1, 20}},
       {},
       100,
       {{"A", 10}, {"B", 20}, {"C", 70}},
       100},
      {"tout plafonné : le reste non donné", {{"A", 1, 10}, {"B", 2, 30}}, {}, 100, {{"A", 10}, {"B", 30}}, 40},
      {"colonne inconnue ignorée", {{"Z", 5, 0}, {"A", 1, 0}}, {}, 90, {{"A", 90}}, 90},
      {"aucune règle affichée", {{"B", 1, 0}}, {"B"}, 100, {{"B", 0}}, 0},
      {"aucune règle", {}, {}, 100, {{"A", 0}}, 0},
      {"parts tronquées, le dernier prend le reste",
       {{"A", 1, 0}, {"B", 1, 0}, {"C", 1, 0}},
       {},
       10,
       {{"A", 3}, {"B", 3}, {"C", 4}},
       10},
  };
  for (const TCasElargissement& c : cas) {
    essai::TGrilleEssai g;
    for (const char* nom : {"A", "B", "C"}) g.AjouterTexte(nom, 50, nom, 0);
    for (const std::string& nom : c.Cachees) g.SetColVisibleParNom(nom, false);
    TTableElargissementsColonnes table;
    for (const TRegle& r : c.Regles) table.DefinirElargissement(r.Nom, r.Coeff, r.Maximum);
    EXPECT_EQ(table.Elargir(g, c.Espace), c.Reponse) << c.Nom;
    for (const auto& [nom, part] : c.Parts) EXPECT_EQ(g.GetLargeurColParNom(nom), 50 + part) << c.Nom << " " << nom;
  }
}

TEST_F(ElargissementsColonnes, OrdreDesRegles) {
  TTableElargissementsColonnes table;
  table.DefinirElargissement("X", 1, 30);  // 30 per coefficient
  table.DefinirElargissement("Libre1", 1, 0);
  table.DefinirElargissement("Y", 2, 20);  // 10
  table.DefinirElargissement("Libre2", 3, 0);
  table.DefinirElargissement("W", 1, 10);  // 10, defined last: before Y
  table.DefinirElargissement("V", 4, 60);  // 15
  std::vector<std::string> ordre;
  for (int32_t i = 0; i < table.Count(); ++i) ordre.push_back(table.Regle(i).Nom);
  EXPECT_EQ(ordre, (std::vector<std::string>{"W", "Y", "V", "X", "Libre1", "Libre2"}));
  EXPECT_DOUBLE_EQ(table.Regle(0).Priorite, 10.0);
  EXPECT_DOUBLE_EQ(table.Regle(2).Priorite, 15.0);
  EXPECT_TRUE(std::isinf(table.Regle(4).Priorite));
}

TEST_F(ElargissementsColonnes, CoefficientNulOuNegatifRefuse) {
  TTableElargissementsColonnes table;
  table.DefinirElargissement("A", 0, 10);
  table.DefinirElargissement("A", 0, 0);
  // A negative coefficient would make the sum of two rules 0, a division by zero.
  table.DefinirElargissement("B", -1, 0);
  EXPECT_EQ(table.Count(), 0);
  table.DefinirElargissement("A", 1, 0);
  essai::TGrilleEssai g;
  g.AjouterTexte("A", 50, "A", 0);
  g.AjouterTexte("B", 50, "B", 0);
  EXPECT_EQ(table.Elargir(g, 20), 20);
  EXPECT_EQ(g.GetLargeurColParNom("A"), 70);
  EXPECT_EQ(g.GetLargeurColParNom("B"), 50);
}

}  // namespace
}  // namespace korvo
