// Course queries: the resources and audience of a course, the courses of a resource, parents and children, the
// dates of a course, the occupation of a multiple room and the day of a place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "PlanningRequetesEssai.h"
#include "TransactionsEssai.h"
#include "planning/requetes/RequetesCours.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessourcesCours.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "tables/ArticleXi.h"
#include "tables/IndexComparaison.h"

namespace korvo::tests {
namespace {

using V = std::vector<uint32_t>;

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
  // One walk for several masks: each set as its own query gives it, a genre in two masks in both.
  const TypeListeGenreRessource publics = GenresRessource({Groupe, TypeGenreRessource::Classe});
  for (const TypeDomaine& domaine : {DomaineAnneeComplete, Semaines(5, 52), TypeDomaine()}) {
    const auto parMasques = p.R.Cours->RessourcesDeCoursSurDomaineParMasques(
        cours, domaine, {MasqueProfesseurs, publics, GenresRessource({Groupe}), MasqueSalles});
    ASSERT_EQ(parMasques.size(), 4u);
    EXPECT_EQ(parMasques[0], p.R.Cours->RessourcesDeCoursSurDomaine(cours, domaine, MasqueProfesseurs));
    EXPECT_EQ(parMasques[1], p.R.Cours->RessourcesDeCoursSurDomaine(cours, domaine, publics));
    EXPECT_EQ(parMasques[2], p.R.Cours->RessourcesDeCoursSurDomaine(cours, domaine, GenresRessource({Groupe})));
    EXPECT_TRUE(parMasques[3].empty());
  }
  EXPECT_EQ(p.R.Cours->RessourcesDeCoursSurDomaineParMasques(cours, DomaineAnneeComplete, {publics})[0], (V{c, g}));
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
  TBaseTransMemoireEssai trans(p.Base.get());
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

// The occupation by a walk of every record: the room and the rooms its room relations name, each placed course
// counted at its weeks of ADomaine and its places.
TypeOccupationSalle OccupationParParcours(TBaseXiZK& ABase, uint32_t ASalle, const TypeDomaine& ADomaine) {
  const int32_t places = ABase.ParametresTemps->NombrePlacesSemaine();
  TypeOccupationSalle r(52);
  for (int32_t w : ADomaine.ToDynArray()) r[static_cast<size_t>(w - 1)].assign(static_cast<size_t>(places), 0);
  std::vector<uint32_t> salles{ASalle};
  uint32_t n;
  for (auto it = ABase.XiRelationRessources->ParcourirTout(); it.Suivant(n);) {
    const TypeRelationRessources& rel = it.Article->Contenu;
    if (rel.GenreRessource1 == Salle && rel.NumeroRessource1 == ASalle && rel.GenreRessource2 == Salle &&
        rel.NumeroRessource2 != ASalle)
      salles.push_back(rel.NumeroRessource2);
  }
  for (uint32_t salle : salles)
    for (auto it = ABase.XiRelationCours->ParcourirTout(); it.Suivant(n);) {
      const TypeRelationCours& rel = it.Article->Contenu;
      const TypeCours* c = ABase.XiCours->Contenu(rel.NumeroCours);
      if (rel.NumeroRessource != salle || !c || !EtatPlace(c->Etat)) continue;
      for (int32_t w : (rel.DomaineRelation * c->DomaineCours * ADomaine).ToDynArray())
        for (int32_t place = std::max(c->Place, 0); place < std::min(c->Place + c->Duree, places); ++place)
          ++r[static_cast<size_t>(w - 1)][static_cast<size_t>(place)];
    }
  return r;
}

TEST_F(Cours, OccupationSuitChaqueChangementDesTables) {
  // The counts kept after a first answer must follow every change of the three tables they are read from.
  const uint32_t s2 = p.P.Ressource(Salle, "S2", 0, 1);
  const uint32_t cours = p.P.Cours(Pose, 4, 2, Semaines(1, 3));
  p.P.Affecter(cours, m);
  const uint32_t relationS = p.P.Affecter(cours, s, Semaines(1, 2));
  const uint32_t autre = p.P.Cours(Pose, 30, 3, Semaines(2, 4));
  p.P.Affecter(autre, s2);
  TBaseXiZK& b = *p.Base;
  const auto modifierCours = [&](uint32_t ACours, auto AChangement) {
    TypeCours c;
    ASSERT_TRUE(b.XiCours->LireArticle(ACours, c));
    AChangement(c);
    ASSERT_TRUE(b.XiCours->Modifier(ACours, c));
  };
  uint32_t lienS2 = 0;
  const struct {
    const char* Nom;
    std::function<void()> Changer;
  } cas[] = {
      {"first answer", [] {}},
      {"course moved", [&] { modifierCours(cours, [](TypeCours& c) { c.Place = 7; }); }},
      {"course lengthened", [&] { modifierCours(cours, [](TypeCours& c) { c.Duree = 5; }); }},
      {"course weeks", [&] { modifierCours(cours, [](TypeCours& c) { c.DomaineCours = Semaines(2, 3); }); }},
      {"course taken off", [&] { modifierCours(cours, [](TypeCours& c) { c.Etat = APoser; }); }},
      {"course placed again", [&] { modifierCours(cours, [](TypeCours& c) { c.Etat = Pose; }); }},
      {"relation weeks",
       [&] {
         TypeRelationCours r;
         ASSERT_TRUE(b.XiRelationCours->LireArticle(relationS, r));
         r.DomaineRelation = Semaines(3, 3);
         ASSERT_TRUE(b.XiRelationCours->Modifier(relationS, r));
       }},
      {"relation deleted", [&] { ASSERT_TRUE(b.XiRelationCours->Supprimer(relationS)); }},
      {"new course on the room", [&] { p.P.Affecter(p.P.Cours(Pose, 5, 1, Semaines(1, 1)), s); }},
      {"room joined", [&] { lienS2 = p.P.Lien(m, s2); }},
      {"room left", [&] { ASSERT_TRUE(b.XiRelationRessources->Supprimer(lienS2)); }},
      {"relations emptied", [&] { b.XiRelationCours->Vider(); }},
      {"course deleted, its room given again",
       [&] {
         ASSERT_TRUE(b.XiCours->Supprimer(cours));
         p.P.Affecter(autre, s);
       }},
  };
  TypeOccupationSalle occupation;
  int32_t comptes = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    c.Changer();
    ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 4), {}, 200, 0, occupation));
    const TypeOccupationSalle attendu = OccupationParParcours(b, m, Semaines(1, 4));
    ASSERT_EQ(occupation, attendu);
    for (const std::vector<int32_t>& ligne : attendu)
      for (int32_t n : ligne) comptes += n;
  }
  EXPECT_GT(comptes, 20);
}

TEST_F(Cours, OccupationGardeeRevientApresLeRollback) {
  const uint32_t cours = p.P.Cours(Pose, 4, 2, Semaines(1, 2));
  p.P.Affecter(cours, s);
  TypeOccupationSalle occupation;
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  const TypeOccupationSalle avant = occupation;
  EXPECT_EQ(avant[0][4], 1);
  TBaseTransMemoireEssai trans(p.Base.get());
  TRef<ITransactionBase> t = trans.CreerTransaction(false);
  TypeCours c;
  ASSERT_TRUE(p.Base->XiCours->LireArticle(cours, c));
  c.Place = 9;
  ASSERT_TRUE(p.Base->XiCours->Modifier(cours, c));
  p.P.Affecter(p.P.Cours(Pose, 4, 1, Semaines(2, 2)), m);
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation, OccupationParParcours(*p.Base, m, Semaines(1, 2)));
  EXPECT_EQ(occupation[0][9], 1);
  EXPECT_EQ(occupation[1][4], 1);
  t->Rollback();
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation, avant);
}

TEST_F(Cours, OccupationGardeeSuitLeNombreDePlaces) {
  p.P.Affecter(p.P.Cours(Pose, 104, 3, Semaines(1, 1)), s);
  p.P.Affecter(p.P.Cours(Pose, 4, 2, Semaines(2, 2)), m);
  TypeOccupationSalle occupation;
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  ASSERT_EQ(occupation[0].size(), 110u);
  EXPECT_EQ(occupation[0][106], 1);
  EXPECT_EQ(occupation[1][5], 1);
  // Ten places a day instead of 22: the week ends at place 49, the first course lies past it.
  p.Base->ParametresTemps->AppliquerParametresInitiaux(PremiereDateEssai(), TPlanningRequetes::JoursLundiAVendredi(), 2,
                                                       5);
  ASSERT_EQ(p.Base->ParametresTemps->NombrePlacesSemaine(), 50);
  ASSERT_TRUE(p.R.RessourcesCours->OccupationSalleMultiple(m, Semaines(1, 2), {}, 200, 0, occupation));
  EXPECT_EQ(occupation[0], std::vector<int32_t>(50, 0));
  EXPECT_EQ(occupation, OccupationParParcours(*p.Base, m, Semaines(1, 2)));
  EXPECT_EQ(occupation[1][5], 1);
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
