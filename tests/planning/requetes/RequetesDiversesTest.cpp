// The small queries of calendars, families, part links and course typologies.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesCalendrier.h"
#include "planning/requetes/RequetesFamille.h"
#include "planning/requetes/RequetesLiensPartie.h"
#include "planning/requetes/RequetesTypologieCours.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/schema/TableZK_TypologieCours.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

class Divers : public ::testing::Test {
 protected:
  TPlanningRequetes p;
};

TEST_F(Divers, PeriodesDUnCalendrier) {
  TypeCalendrier c;
  c.Libelle = "Trimestres";
  const uint32_t trimestres = p.Base->XiCalendrier->CreerArticle(c);
  c.Libelle = "Semestres";
  const uint32_t semestres = p.Base->XiCalendrier->CreerArticle(c);
  auto periode = [&](uint32_t ACalendrier, const char* ALibelle, uint32_t AOrdre, const TypeDomaine& ADomaine) {
    return p.Base->XiPeriode->CreerArticle(TypePeriode{0, ALibelle, ACalendrier, ADomaine, AOrdre, 0});
  };
  const uint32_t t2 = periode(trimestres, "T2", 2, TypeDomaine::Intervalle(13, 24));
  const uint32_t vide = periode(trimestres, "Vide", 3, TypeDomaine());
  const uint32_t t1 = periode(trimestres, "T1", 1, TypeDomaine::Intervalle(1, 12));
  periode(semestres, "S1", 1, TypeDomaine::Intervalle(1, 18));
  EXPECT_EQ(p.R.Calendrier->ListePeriodesDeCalendrier(trimestres), (V{t2, vide, t1}));
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(trimestres, true), 3);
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(trimestres, false), 2);
  EXPECT_EQ(p.R.Calendrier->NombrePeriodesDeCalendrier(9999, true), 0);
}

TEST_F(Divers, FamilleDUneSousFamille) {
  TypeFamille f;
  f.Nom = "Niveaux";
  const uint32_t famille = p.Base->XiFamille->CreerArticle(f);
  const uint32_t sousFamille = p.Base->XiSousFamille->CreerArticle(TypeSousFamille{0, famille, "Licence"});
  EXPECT_EQ(p.R.Famille->FamilleDeSousFamille(sousFamille), famille);
  EXPECT_EQ(p.R.Famille->FamilleDeSousFamille(9999), 0u);
}

TEST_F(Divers, LiensEntreClassesDifferentes) {
  const uint32_t a = p.P.Ressource(TypeGenreRessource::Classe, "A");
  const uint32_t b = p.P.Ressource(TypeGenreRessource::Classe, "B");
  const uint32_t td1 = p.P.Ressource(TD, "A1");
  const uint32_t td2 = p.P.Ressource(TD, "A2");
  const uint32_t optB = p.P.Ressource(Option, "B-opt");
  const uint32_t demi = p.P.Partition(a, "Demi");
  p.P.Partie(demi, td1);
  p.P.Partie(demi, td2);
  p.P.Partie(p.P.Partition(b, "Options"), optB);
  const uint32_t memeClasse = p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, td1, td2});
  const uint32_t deuxClasses = p.Base->XiLiensPartie->CreerArticle(TypeLiensPartie{0, td1, optB});
  EXPECT_FALSE(p.R.LiensPartie->LienEntreClassesDifferentes(memeClasse));
  EXPECT_TRUE(p.R.LiensPartie->LienEntreClassesDifferentes(deuxClasses));
  EXPECT_THROW(p.R.LiensPartie->LienEntreClassesDifferentes(9999), EExceptionArticleInexistant);
}

TEST_F(Divers, TypologieSupprimable) {
  TXiTypologieCours* typologies = p.Base->XiTypologieCours;
  auto typologie = [&](const char* ANom) {
    TypeTypologieCours t;
    typologies->InitialiserArticle(t);
    t.Nom = ANom;
    return typologies->CreerArticle(t);
  };
  const uint32_t utilisee = typologie("TD");
  const uint32_t cours = p.P.Cours(APoser, 0, 2, TypeDomaine::Intervalle(1, 4));
  ASSERT_TRUE(typologies->EstAucune(typologies->NumeroTypologieParDefaut));
  // Every course moved from "Aucun" to the typology used: "Aucun" is never deletable, even when nothing refers to it.
  for (uint32_t n :
       std::vector<uint32_t>{p.Base->XiCours->ChercherParNumeroTypologie(typologies->NumeroTypologieParDefaut)}) {
    TypeCours c = *p.Base->XiCours->Contenu(n);
    c.NumeroTypologie = utilisee;
    p.Base->XiCours->ModifierArticle(n, c);
  }
  ASSERT_EQ(p.Base->XiCours->Contenu(cours)->NumeroTypologie, utilisee);
  EXPECT_FALSE(p.R.TypologieCours->TypologieSupprimable(typologies->NumeroTypologieParDefaut));
  EXPECT_FALSE(p.R.TypologieCours->TypologieSupprimable(utilisee));
  EXPECT_TRUE(p.R.TypologieCours->TypologieSupprimable(typologie("CM")));
}

}  // namespace
}  // namespace korvo::tests
