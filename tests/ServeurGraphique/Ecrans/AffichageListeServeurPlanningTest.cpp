// The planning-server list's display table and selection keepers on the user base fixture: tree order and
// visibility, folding, the lookups, and a selection kept by user-base numbers across a rebuild after another
// administrator's rename moves the planning.
#include "ServeurGraphique/Ecrans/AffichageListeServeurPlanning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DroitsProfilEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"

namespace korvo::tests {
namespace {

class AffichageServeursPlanning : public DroitsProfil {
 protected:
  AffichageServeursPlanning() { base.Serveurs()->SetMonoServeur(false); }
  uint32_t Planning(const std::string& nom) {
    uint32_t n = 0;
    base.Service<IServiceServeurDonnees>()->Creer(nom, n);
    return n;
  }
  uint32_t Publication(uint32_t planning, TypeGenreServeurSecondaire genre, const std::string& nom) {
    uint32_t n = 0;
    base.Service<IServiceServeurSecondaire>()->Creer(planning, genre, nom, "r" + std::to_string(++Compteur), n);
    return n;
  }
  std::vector<std::string> Visibles() {
    std::vector<std::string> r;
    for (int32_t l = 1; l <= table.NombreVisibles(); ++l) r.push_back(table.Contenu(table.ArticleDeLigne(l))->Nom);
    return r;
  }
  void Reconstruire() { table.Reconstruire(*base.Serveurs(), *base.Xi->ServeursSecondaires()); }
  TAffichageListeServeurPlanning table;
};

TEST_F(AffichageServeursPlanning, ArbreVisibiliteEtRecherches) {
  // The fixture's base has its non-deletable data server; the new plannings sort around it by name.
  for (uint32_t s : *base.Serveurs()) base.Service<IServiceServeurDonnees>()->ModifierNomSysteme(s, "Milieu");
  const uint32_t beta = Planning("beta"), alpha = Planning("Alpha");
  const uint32_t web = Publication(alpha, GSS_ServeurServiceWeb, ""), net = Publication(alpha, GSS_ServeurHttp, "Zz");
  const uint32_t net2 = Publication(alpha, GSS_ServeurHttp, "Aa");
  Reconstruire();
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"Alpha", "Aa", "Zz", "Service Web Zekora", "beta", "Milieu"}));
  const uint32_t ligneAlpha = table.ArticleDe(alpha, 0);
  ASSERT_NE(ligneAlpha, 0u);
  EXPECT_EQ(table.Contenu(ligneAlpha)->NumeroServeurDonneesPourSelection, alpha);
  const uint32_t ligneWeb = table.ArticleDe(alpha, web);
  EXPECT_EQ(table.Contenu(ligneWeb)->FNumeroArticlePere, ligneAlpha);
  EXPECT_EQ(table.Contenu(ligneWeb)->NumeroServeurDonneesPourSelection, 0u);
  EXPECT_EQ(table.Contenu(ligneWeb)->Genre, GSS_ServeurServiceWeb);
  EXPECT_EQ(table.ArticleDe(beta, net), 0u);
  // Folded: its publications hide; unfolded again they come back in place.
  table.Deployer(ligneAlpha, false);
  EXPECT_EQ(Visibles(), (std::vector<std::string>{"Alpha", "beta", "Milieu"}));
  EXPECT_EQ(table.LigneDArticle(table.ArticleDe(alpha, net2)), 0);
  EXPECT_FALSE(table.Contenu(ligneAlpha)->EstDeploye);
  table.Deployer(ligneAlpha, true);
  EXPECT_EQ(table.NombreVisibles(), 6);
  EXPECT_EQ(table.LigneDArticle(table.ArticleDe(alpha, net2)), 2);
}

TEST_F(AffichageServeursPlanning, SelectionGardeeApresUnRenommageQuiDeplace) {
  const uint32_t a = Planning("Alpha"), b = Planning("Bravo"), c = Planning("Charlie");
  const uint32_t pub = Publication(b, GSS_ServeurHttp, "Portail");
  Reconstruire();
  TGestionSelectionAvecNumeroArticleExterne plannings(table,
                                                      &TypeAffichageServeurPlanning::NumeroServeurDonneesPourSelection);
  TGestionSelectionAvecNumeroArticleExterne publications(table, &TypeAffichageServeurPlanning::NumeroServeurSecondaire);
  // Rows of Bravo and of its publication: each keeper takes its own kind of row.
  const std::vector<int32_t> lignes = {table.LigneDArticle(table.ArticleDe(b, 0)),
                                       table.LigneDArticle(table.ArticleDe(b, pub))};
  plannings.DefinirLignes(lignes);
  publications.DefinirLignes(lignes);
  EXPECT_EQ(plannings.NumerosExternes(), (std::set<uint32_t>{b}));
  EXPECT_EQ(publications.NumerosExternes(), (std::set<uint32_t>{pub}));
  EXPECT_EQ(plannings.Nombre(), 1);
  // Another administrator renames Bravo to Zulu: after the rebuild it is last, still the one selected.
  base.Service<IServiceServeurDonnees>()->ModifierNomSysteme(b, "Zulu");
  const std::set<uint32_t> avant = plannings.NumerosExternes(), avantPub = publications.NumerosExternes();
  Reconstruire();
  plannings.RetirerInexistants();
  plannings.DefinirNumerosExternes(avant);
  publications.DefinirNumerosExternes(avantPub);
  EXPECT_EQ(plannings.NumerosExternes(), (std::set<uint32_t>{b}));
  EXPECT_EQ(plannings.PremierExterne(), b);
  ASSERT_EQ(plannings.Lignes().size(), 1u);
  EXPECT_EQ(table.Contenu(table.ArticleDeLigne(plannings.Lignes()[0]))->Nom, "Zulu");
  EXPECT_GT(plannings.Lignes()[0], table.LigneDArticle(table.ArticleDe(c, 0)));
  EXPECT_EQ(publications.PremierExterne(), pub);
  // A planning gone leaves the selection empty after the rebuild; a 0 key is never selected.
  base.Service<IServiceServeurDonnees>()->Supprimer(a);
  Reconstruire();
  plannings.DefinirNumerosExternes({a, 0});
  EXPECT_EQ(plannings.Nombre(), 0);
  EXPECT_EQ(plannings.Premier(), 0u);
}

}  // namespace
}  // namespace korvo::tests
