// The planning-server list's rules: shown names, the tree's order, a new planning's free name, renames sent or not,
// the menu's refusal, the right side's text and the deletion's pre-check (all, none, some; open and not
// administered lines).
#include "ServeurGraphique/Ecrans/ReglesListeServeursPlanning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace korvo::tests {
namespace {

TEST(ReglesListeServeursPlanning, NomsOrdreEtRenommage) {
  EXPECT_EQ(NomAffichePublication("", GSS_ServeurServiceWeb), "Service Web Zekora");
  EXPECT_EQ(NomAffichePublication("", GSS_ServeurHttp), "Zekora.net");
  EXPECT_EQ(NomAffichePublication("Portail", GSS_ServeurHttp), "Portail");
  EXPECT_LT(ComparerPlannings("alpha", "Beta"), 0);
  EXPECT_EQ(ComparerPlannings("Alpha", "ALPHA"), 0);
  EXPECT_LT(ComparerPlannings("École", "Fac"), 0);  // French collation, not bytes
  EXPECT_LT(ComparerPublications(GSS_ServeurHttp, "Z", GSS_ServeurServiceWeb, "A"), 0);
  EXPECT_GT(ComparerPublications(GSS_ServeurHttp, "b", GSS_ServeurHttp, "A"), 0);
  const struct {
    const char *ancien, *saisie;
    bool envoyer;
  } cas[] = {{"Alpha", "ALPHA", false}, {"Alpha", "Alpha", false}, {"Alpha", "  ", false},
             {"Alpha", "", false},      {"Alpha", "Beta", true},   {"Alpha", " Alphas ", true}};
  for (const auto& c : cas) EXPECT_EQ(RenommageAEnvoyer(c.ancien, c.saisie), c.envoyer) << c.saisie;
}

TEST(ReglesListeServeursPlanning, NouveauPlanningMenuEtTextes) {
  std::set<std::string> noms;
  const auto existe = [&](const std::string& n) { return noms.count(n) != 0; };
  EXPECT_EQ(NomNouveauPlanning(existe), "Sans nom");
  noms.insert("Sans nom");
  EXPECT_EQ(NomNouveauPlanning(existe), "Sans nom (1)");
  noms.insert("Sans nom (1)");
  noms.insert("Sans nom (3)");
  EXPECT_EQ(NomNouveauPlanning(existe), "Sans nom (2)");
  EXPECT_EQ(RefusMenuPlannings(false, false, "jdupont"), "L'utilisateur jdupont ne peut pas administrer de planning !");
  EXPECT_EQ(RefusMenuPlannings(true, false, "spr"), "");
  EXPECT_EQ(RefusMenuPlannings(false, true, "x"), "");
  EXPECT_EQ(TexteSansSelection(true),
            "La création et la gestion des plannings se fait directement à partir de l'application serveur.");
  EXPECT_EQ(TexteSansSelection(false), "Sélectionnez un élément pour le modifier");
  EXPECT_FALSE(ServeurOuvert(ES_Arrete));
  EXPECT_TRUE(ServeurOuvert(ES_Lance));
  EXPECT_TRUE(ServeurOuvert(ES_EnService));
}

TEST(ReglesListeServeursPlanning, PreverificationDeLaSuppression) {
  const std::string question = "Voulez-vous vraiment supprimer le(s) planning(s) sélectionné(s) ?";
  const std::string partielle =
      "Certains plannings ne peuvent pas être supprimés. Confirmez vous la suppression des autres plannings "
      "sélectionnés ?";
  const std::string ouvert = "Il est impossible de supprimer un planning ouvert !";
  const std::string pasAdmin = "Vous n'êtes pas administrateur de ce planning.";
  const struct {
    std::vector<TLigneSuppression> lignes;
    TIssueSuppression issue;
    std::vector<bool> supprimables;
    std::string texte;
  } cas[] = {
      {{{false, true}, {false, true}}, IS_Toutes, {true, true}, question},
      // One open and one closed planning, both administered: only the closed one.
      {{{true, true}, {false, true}}, IS_Certaines, {false, true}, partielle},
      {{{true, true}}, IS_Aucune, {false}, ouvert},
      // A publication of a planning not administered.
      {{{false, false}}, IS_Aucune, {false}, pasAdmin},
      {{{true, true}, {false, false}}, IS_Aucune, {false, false}, ouvert + "\r\n" + pasAdmin},
      {{{true, false}}, IS_Aucune, {false}, ouvert + "\r\n" + pasAdmin},
      {{{false, false}, {false, true}, {true, true}}, IS_Certaines, {false, true, false}, partielle},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TPreverificationSuppression p = PreverifierSuppression(cas[i].lignes);
    EXPECT_EQ(p.Issue, cas[i].issue) << i;
    EXPECT_EQ(p.Supprimables, cas[i].supprimables) << i;
    EXPECT_EQ(p.Texte, cas[i].texte) << i;
    EXPECT_EQ(p.Titre, cas[i].issue == IS_Aucune ? "Suppression impossible !" : "") << i;
  }
}

}  // namespace
}  // namespace korvo::tests
