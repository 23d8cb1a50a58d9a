// Course queries: the resources and audience of a course, the courses of a resource, parents and children, the
// dates of a course, the occupation of a multiple room and the day of a place.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "TransactionsEssai.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "tables/ArticleXi.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) { return TypeDomaine::Intervalle(ADebut, AFin); }

class Cours : public ::testing::Test {
 protected:
  Cours() {
    p.P.Lien(g, c);
    p.P.Lien(m, s);
  }
  TPlanningRequetes p;
  const uint32_t prof = p.P.Ressource(Professeur, "Prof");
  const uint32_t c = p.P.Ressource(TypeGenreRessource::Classe, "C");
  const uint32_t g = p.P.Ressource(Groupe, "G");
  const uint32_t s = p.P.Ressource(Salle, "S", 0, 1);
  const uint32_t m = p.P.Ressource(Salle, "M", 0, 2);
};

TEST_F(Cours, RessourcesEtPublic) {
  const uint32_t cours = p.P.Cours(Pose, 3, 2, Semaines(1, 10));
  p.P.Affecter(cours, prof, Semaines(1, 4));
  p.P.Affecter(cours, g);
  p.P.Affecter(cours, c);
  EXPECT_EQ(p.R.Cours->RessourcesDeCours(cours), (V{prof, c, g}));
  // Relations in (genre, resource) order: teacher 0, group 1, class 2.
  EXPECT_EQ(p.R.Cours->ListeRessourcesDeCoursSurDomaine(cours, Semaines(5, 52), MasqueTousGenres), (V{g, c}));
  const auto paires = p.R.Cours->ListeRessourcesExDomainesDeCours(cours, Semaines(3, 6), MasqueProfesseurs);
  ASSERT_EQ(paires.size(), 1u);
  EXPECT_EQ(paires[0].RessourceEx, (TypeRessourceEx{ProfesseurEx, prof}));
  EXPECT_EQ(paires[0].Domaine, Semaines(3, 4));
  EXPECT_TRUE(p.R.Cours->RessourcesDeCoursSurDomaine(cours, TypeDomaine(), MasqueTousGenres).empty());
  // A group and one of its classes: the group alone with groups, the class alone without.
  EXPECT_EQ(p.R.Cours->PublicDeCours(cours, DomaineAnneeComplete, true), (V{g}));
  EXPECT_EQ(p.R.Cours->PublicDeCours(cours, DomaineAnneeComplete, false), (V{c}));
  EXPECT_TRUE(p.R.Cours->PublicDeCours(999, DomaineAnneeComplete, true).empty());
  EXPECT_EQ(p.R.Cours->ProfesseursDesCoursDeRessource(c, Semaines(1, 2)), (V{prof}));
  EXPECT_TRUE(p.R.Cours->ProfesseursDesCoursDeRessource(c, Semaines(5, 6)).empty());
}

TEST_F(Cours, DomaineDuCoursMobileOuNon) {
  const uint32_t fixe = p.P.Cours(Pose, 0, 1, Semaines(1, 10));
  p.P.Affecter(fixe, c);
  EXPECT_TRUE(p.R.Cours->RessourcesDeCoursDansSonDomaine(fixe, MasqueTousGenres, Semaines(20, 30)).empty());
  TypeCours mobile = *p.Base->XiCours->Contenu(fixe);
  mobile.CoursMobile = true;
  p.Base->XiCours->ModifierArticle(fixe, mobile);
  EXPECT_EQ(p.R.Cours->RessourcesDeCoursDansSonDomaine(fixe, MasqueTousGenres, Semaines(20, 30)), (V{c}));
}

TEST_F(Cours, CoursDUneRessourceAvecLeursSemaines) {
  const uint32_t place = p.P.Cours(Pose, 0, 1, Semaines(1, 10));
  const uint32_t nonPlace = p.P.Cours(APoser, 44, 1, Semaines(1, 10));
  p.P.Affecter(nonPlace, c, Semaines(20, 30));
  p.P.Affecter(place, c, Semaines(5, 30));
  EXPECT_EQ(p.R.Cours->CoursDeRessource(c), (V{place, nonPlace}));
  // A placed course within its weeks; an unplaced one keeps its relation's weeks even outside them.
  const TypeListeCardinalDomaine liste = p.R.Cours->ListeCoursEtDomainesDeRessource(c, MasqueTousEtats, true);
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetVal(0), (TypeCardinalDomaine{place, Semaines(5, 10)}));
  EXPECT_EQ(liste.GetVal(1), (TypeCardinalDomaine{nonPlace, Semaines(20, 30)}));
  EXPECT_EQ(p.R.Cours->ListeCoursEtDomainesDeRessource(c, MasqueEtatsPlaces, false).Count(), 1);
}

TEST_F(Cours, RessourceOccupeeSurPlaces) {
  const uint32_t cours = p.P.Cours(Pose, 10, 3, Semaines(1, 10));
  p.P.Affecter(cours, prof);
  const struct {
    int32_t Min, Max;
    TypeDomaine Domaine;
    uint32_t Exclu;
    bool Occupee;
  } cas[] = {{12, 20, Semaines(1, 52), 0, true},
             {13, 20, Semaines(1, 52), 0, false},
             {0, 10, Semaines(10, 12), 0, true},
             {0, 10, Semaines(11, 12), 0, false},
             {0, 30, Semaines(1, 52), cours, false}};
  for (const auto& k : cas)
    EXPECT_EQ(p.R.Cours->RessourceOccupeeSurPlaces(prof, k.Domaine, k.Min, k.Max, k.Exclu), k.Occupee) << k.Min;
}

TEST_F(Cours, PeresEtFils) {
  const uint32_t pere = p.P.Cours(APoser, 0, 2, Semaines(1, 10), CoursPere);
  const uint32_t fils2 = p.P.Cours(Pose, 4, 2, Semaines(1, 5), CoursFils);
  const uint32_t fils1 = p.P.Cours(Pose, 0, 2, Semaines(6, 10), CoursFils);
  const uint32_t simple = p.P.Cours(Pose, 0, 2, Semaines(1, 10));
  p.P.Parente(pere, fils2);
  p.P.Parente(pere, fils1);
  EXPECT_EQ(p.R.Cours->CoursPere(fils1), pere);
  EXPECT_EQ(p.R.Cours->CoursPere(simple), simple);
  EXPECT_THROW(p.R.Cours->CoursPere(999), EExceptionArticleInexistant);
  EXPECT_EQ(p.R.Cours->ListeCoursFils(pere), (V{fils2, fils1}));
  EXPECT_EQ(p.R.Cours->NombreCoursFils(pere), 2);
  EXPECT_EQ(p.R.Cours->CoursFreres(fils1), (V{fils2}));
  EXPECT_TRUE(p.R.Cours->CoursFreres(simple).empty());
  EXPECT_EQ(p.R.Cours->CoursFilsSurDomaine(pere, MasqueEtatsPlaces, Semaines(1, 2)), (V{fils2}));
  // Children at another place than the parent's.
  EXPECT_FALSE(p.R.Cours->FilsMemePlace(fils1));
  EXPECT_TRUE(p.R.Cours->FilsMemeDuree(fils1));
  EXPECT_TRUE(p.R.Cours->FilsMemeDuree(999));
  EXPECT_THROW(p.R.Cours->FilsMemePlace(999), EExceptionArticleInexistant);
  const uint32_t liste[] = {pere, simple, fils1};
  EXPECT_EQ(p.R.Cours->SelectionnerCoursParParente(liste, 1, 1, 4), (V{fils2, fils1, simple}));
  EXPECT_EQ(p.R.Cours->SelectionnerCoursParParente(liste, 2, 0, 1 | 2), (V{pere, fils1}));
}

TEST_F(Cours, DatesDUnCours) {
  // Tuesday (place 22 to 43), weeks 2 and 3; the class twice related to it.
  const uint32_t cours = p.P.Cours(Pose, 25, 2, Semaines(2, 3));
  p.P.Affecter(cours, c, Semaines(1, 3));
  p.P.Affecter(cours, c, Semaines(3, 3));
  const TIntervalDatetimeDynArray dates = p.R.Cours->DatesDeCoursPourRessource(cours, c);
  ASSERT_EQ(dates.size(), 2u);  // each date once
  EXPECT_EQ(dates[0].DateDebut, TPlanningRequetes::Date(2, 2));
  EXPECT_EQ(dates[1].DateFin, TPlanningRequetes::Date(3, 2));
  EXPECT_EQ(p.R.Cours->DatesDeCoursPourRessourceSurDomaine(cours, c, Semaines(3, 9)).size(), 1u);
  EXPECT_TRUE(p.R.Cours->CoursDateDansIntervalles(
      cours, c, {TypeIntervalDateTime::Creer(TPlanningRequetes::Date(3, 1), TPlanningRequetes::Date(3, 2))}));
  EXPECT_FALSE(p.R.Cours->CoursDateDansIntervalles(
      cours, c, {TypeIntervalDateTime::Creer(TPlanningRequetes::Date(3, 3), TPlanningRequetes::Date(3, 5))}));
  // A parent course has no dates.
  const uint32_t pere = p.P.Cours(Pose, 25, 2, Semaines(2, 3), CoursPere);
  p.P.Affecter(pere, c);
  EXPECT_TRUE(p.R.Cours->DatesDeCoursPourRessource(pere, c).empty());
}

TEST_F(Cours, OccupationDUneSalleMultipleCompteChaqueSalle) {
  // One course on the multiple room and on its room: counted twice at its places.
  const uint32_t cours = p.P.Cours(Pose, 4, 2, Semaines(1, 2));
  p.P.Affecter(cours, m);
  p.P.Affecter(cours, s);
  const uint32_t autre = p.P.Cours(Pose, 5, 1, Semaines(2, 2));
  p.P.Affecter(autre, s);
  TypeOccupationSalle occupation;
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(2, 3), {}, 200, 0, occupation));
  EXPECT_TRUE(occupation[0].empty());  // week 1 not asked
  ASSERT_EQ(occupation[1].size(), 110u);
  EXPECT_EQ(occupation[1][4], 2);
  EXPECT_EQ(occupation[1][5], 3);
  EXPECT_EQ(occupation[1][6], 0);
  EXPECT_EQ(occupation[2][4], 0);
  EXPECT_EQ(p.R.RessourcesCours->OccupationMaxSalleMultiple(m, Semaines(1, 52), {}, 200, 0), 3);
  // A masked place and a range that leaves it out.
  std::vector<uint8_t> masque(110, 0);
  masque[5] = 1;
  EXPECT_EQ(p.R.RessourcesCours->OccupationMaxSalleMultiple(m, Semaines(1, 52), masque, 200, 0), 2);
  EXPECT_EQ(p.R.RessourcesCours->OccupationMaxSalleMultiple(m, Semaines(1, 52), {}, 4, 0), 2);
  // The rows handed back are counted afresh: no count carried over, a week no longer asked is empty again.
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation[0][4], 2);
  EXPECT_EQ(occupation[0][5], 2);
  EXPECT_EQ(occupation[1][5], 3);
  EXPECT_TRUE(occupation[2].empty());
  EXPECT_FALSE(p.R.RessourcesCours->OccupationSalleMultiple(s, Semaines(1, 52), {}, 200, 0, occupation));
  EXPECT_EQ(p.R.RessourcesCours->OccupationMaxSalleMultiple(s, Semaines(1, 52), {}, 200, 0), 0);
}

TEST_F(Cours, OccupationDesCoursLongsEtDeFinDeSemaine) {
  // Six places from 10, and the week's last two places (108, 109), with place 12 masked.
  p.P.Affecter(p.P.Cours(Pose, 10, 6, Semaines(1, 1)), m);
  p.P.Affecter(p.P.Cours(Pose, 108, 2, Semaines(1, 1)), s);
  std::vector<uint8_t> masque(110, 0);
  masque[12] = 1;
  TypeOccupationSalle occupation;
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 1), masque, 200, 0, occupation));
  const std::vector<int32_t>& l = occupation[0];
  EXPECT_EQ((std::vector<int32_t>(l.begin() + 9, l.begin() + 17)), (std::vector<int32_t>{0, 1, 1, 0, 1, 1, 1, 0}));
  EXPECT_EQ((std::vector<int32_t>(l.begin() + 106, l.end())), (std::vector<int32_t>{0, 0, 1, 1}));
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 1), {}, 108, 11, occupation));
  EXPECT_EQ((std::vector<int32_t>(occupation[0].begin() + 9, occupation[0].begin() + 17)),
            (std::vector<int32_t>{0, 0, 1, 1, 1, 1, 1, 0}));
  EXPECT_EQ((std::vector<int32_t>(occupation[0].begin() + 106, occupation[0].end())),
            (std::vector<int32_t>{0, 0, 1, 0}));
}

TEST_F(Cours, OccupationDUneSalleMultipleApresUnRollback) {
  TBaseTransEssai trans(p.Base.get());
  const uint32_t cours = p.P.Cours(Pose, 4, 2, Semaines(1, 2));
  p.P.Affecter(cours, s);
  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  const uint32_t autre = p.P.Cours(Pose, 5, 1, Semaines(2, 2));
  p.P.Affecter(autre, m);
  p.P.Affecter(cours, m, Semaines(1, 1));
  TypeOccupationSalle occupation;
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation[0][4], 2);
  EXPECT_EQ(occupation[1][5], 2);
  t->Rollback();
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation[0][4], 1);
  EXPECT_EQ(occupation[1][5], 1);
  EXPECT_EQ(occupation[1][6], 0);
}

TEST(RequetesParametresTemps, JourDUnePlace) {
  TPlanningRequetes lundi;
  const struct {
    int32_t Place;
    TypeJourZK Jour;
  } cas[] = {{0, ZK_Lundi}, {21, ZK_Lundi}, {22, ZK_Mardi}, {109, ZK_Vendredi}};
  for (const auto& k : cas) EXPECT_EQ(lundi.R.ParametresTemps->PlaceDansLaGrilleEnJourZK(k.Place), k.Jour) << k.Place;
  // A grid that starts on Tuesday: its first column is Tuesday, not Wednesday.
  TPlanningRequetes mardi(static_cast<TypeEnsembleJoursZK>(BitJourZK(2) | BitJourZK(3) | BitJourZK(4)));
  EXPECT_EQ(mardi.R.ParametresTemps->PlaceDansLaGrilleEnJourZK(0), ZK_Mardi);
  EXPECT_EQ(mardi.R.ParametresTemps->PlaceDansLaGrilleEnJourZK(22), ZK_Mercredi);
}

}  // namespace
}  // namespace korvo::tests
