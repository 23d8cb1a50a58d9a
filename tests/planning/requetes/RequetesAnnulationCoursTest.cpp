// Course cancellations: within a period (the day of a placed cancellation counted), for a resource, a set of
// resources and a student, the resources of a cancellation and its dates.
#include <gtest/gtest.h>

#include <vector>

#include "PlanningRequetesEssai.h"
#include "planning/requetes/RequetesAnnulationCours.h"
#include "planning/requetes/RequetesCommun.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_TypologieCours.h"

namespace korvo::tests {
namespace {

class Annulations : public ::testing::Test {
 public:
  // A cancellation at the place (the number of places of a week: unplaced) over the weeks.
  uint32_t Annulation(int32_t APlace, const TypeDomaine& ASemaines) {
    TypeAnnulationCours a;
    p.Base->XiAnnulationCours->InitialiserArticle(a);
    a.NumeroMatiere = p.P.MatiereParDefaut;
    a.NumeroTypologie = p.Base->XiTypologieCours->NumeroTypologieParDefaut;
    a.NumeroPonderation = a.NumeroPonderationT2 = p.Base->XiPonderation->NumeroPonderationParDefaut;
    a.Place = APlace;
    a.Duree = 2;
    a.DomaineAnnulation = ASemaines;
    return p.Base->XiAnnulationCours->CreerArticle(a);
  }
  void Lier(uint32_t AAnnulation, uint32_t ARessource, const TypeDomaine& ASemaines) {
    p.Base->XiRelationAnnulationCoursRessource->CreerArticle({0, AAnnulation, ARessource, ASemaines});
  }
  static constexpr int32_t Jeudi = 3 * PlacesParJourEssai + 2;  // Thursday, second place

  TPlanningRequetes p;
  TRequetesAnnulationCours& R = *p.R.AnnulationCours;
  const int32_t nonPlacee = p.Base->ParametresTemps->GetPlacesParSemaine();
  const uint32_t classe = p.P.Ressource(TypeGenreRessource::Classe, "C");
  const uint32_t prof = p.P.Ressource(Professeur, "P");
};

TEST_F(Annulations, DansUnePeriode) {
  const uint32_t jeudi = Annulation(Jeudi, Semaines(2, 2));
  const uint32_t sansPlace = Annulation(nonPlacee, Semaines(2, 2));
  EXPECT_TRUE(R.EstAnnulationPlacee(Jeudi));
  EXPECT_FALSE(R.EstAnnulationPlacee(nonPlacee));
  struct Cas {
    TDateTime Debut, Fin;
    bool Jeudi, SansPlace;
  } cas[] = {
      {TPlanningRequetes::Date(2, 5), TPlanningRequetes::Date(3, 5), false, true},  // from Friday: after it
      {TPlanningRequetes::Date(2, 4), TPlanningRequetes::Date(2, 4), true, true},   // that Thursday
      {TPlanningRequetes::Date(1, 1), TPlanningRequetes::Date(2, 3), false, true},  // up to Wednesday: before it
      {TPlanningRequetes::Date(1, 1), TPlanningRequetes::Date(3, 5), true, true},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(R.AnnulationDansPeriode(jeudi, Semaines(1, 52), k.Debut, k.Fin), k.Jeudi) << &k - cas;
    EXPECT_EQ(R.AnnulationDansPeriode(sansPlace, Semaines(1, 52), k.Debut, k.Fin), k.SansPlace) << &k - cas;
  }
  EXPECT_FALSE(
      R.AnnulationDansPeriode(jeudi, Semaines(3, 52), TPlanningRequetes::Date(1, 1), TPlanningRequetes::Date(3, 5)));
  EXPECT_FALSE(
      R.AnnulationDansPeriode(9999, Semaines(1, 52), TPlanningRequetes::Date(1, 1), TPlanningRequetes::Date(3, 5)));
}

TEST_F(Annulations, DUneRessourceEtDePlusieurs) {
  const uint32_t a = Annulation(Jeudi, Semaines(1, 10));
  Lier(a, classe, Semaines(1, 4));
  Lier(a, prof, Semaines(3, 8));
  const uint32_t autre = Annulation(nonPlacee, Semaines(20, 22));
  Lier(autre, classe, Semaines(20, 22));
  const TDateTime debut = TPlanningRequetes::Date(1, 1), fin = TPlanningRequetes::Date(40, 5);
  EXPECT_EQ(R.AnnulationsDeRessource(classe, Semaines(1, 52), debut, fin),
            (TypeAnnulationsEtDomaines{{a, Semaines(1, 4)}, {autre, Semaines(20, 22)}}));
  EXPECT_EQ(R.AnnulationsDeRessource(classe, Semaines(4, 20), debut, fin),
            (TypeAnnulationsEtDomaines{{a, Semaines(4, 4)}, {autre, Semaines(20, 20)}}));
  // Reached through two resources with different weeks: two pairs.
  const uint32_t ressources[] = {classe, prof};
  EXPECT_EQ(R.AnnulationsDeRessources(ressources, Semaines(1, 52)),
            (TypeAnnulationsEtDomaines{{a, Semaines(1, 4)}, {a, Semaines(3, 8)}, {autre, Semaines(20, 22)}}));
  EXPECT_EQ(R.RessourcesExDAnnulation(a, Semaines(5, 52), MasqueTousGenres).size(), 1u);
  EXPECT_EQ(R.ListeRessourcesExDomainesDAnnulation(a, Semaines(1, 52), MasqueTousGenres).size(), 2u);
  EXPECT_EQ(R.ListeRessourcesDAnnulation(a, Semaines(1, 52), MasqueProfesseurs), (std::vector<uint32_t>{prof}));

  // The dates of the Thursday cancellation for the class: weeks 1 to 4.
  const TIntervalDatetimeDynArray dates = R.DatesDAnnulationPourRessource(a, classe);
  ASSERT_EQ(dates.size(), 4u);
  EXPECT_EQ(dates[0].DateDebut, TPlanningRequetes::Date(1, 4));
  EXPECT_EQ(dates[3].DateFin, TPlanningRequetes::Date(4, 4));
  EXPECT_TRUE(R.DatesDAnnulationPourRessource(autre, classe).empty());  // no day
  EXPECT_TRUE(R.DatesDAnnulationPourRessource(9999, classe).empty());
  EXPECT_TRUE(R.AnnulationDateDansIntervalles(
      a, classe, {TypeIntervalDateTime::Creer(TPlanningRequetes::Date(2, 1), TPlanningRequetes::Date(2, 5))}));
  EXPECT_FALSE(R.AnnulationDateDansIntervalles(
      a, classe, {TypeIntervalDateTime::Creer(TPlanningRequetes::Date(2, 5), TPlanningRequetes::Date(3, 3))}));
}

TEST_F(Annulations, DUnEleveSelonSesDatesDePresence) {
  // The student enters the class on Friday of week 2: the Thursday cancellation of week 2 is not his.
  const uint32_t eleve = p.P.Eleve("E");
  p.P.Sejour(eleve, classe, TPlanningRequetes::Date(2, 5));
  const uint32_t jeudi = Annulation(Jeudi, Semaines(1, 6));
  Lier(jeudi, classe, Semaines(1, 6));
  const uint32_t sansPlace = Annulation(nonPlacee, Semaines(1, 6));
  Lier(sansPlace, classe, Semaines(1, 4));
  EXPECT_EQ(R.DomaineAnnulationPourEleve(eleve, classe, jeudi), Semaines(3, 6));
  EXPECT_EQ(R.DomaineAnnulationPourEleve(eleve, classe, sansPlace), Semaines(2, 4));
  EXPECT_EQ(R.DomaineAnnulationPourEleve(eleve, prof, jeudi), TypeDomaine());
  const TDateTime debut = TPlanningRequetes::Date(1, 1), fin = TPlanningRequetes::Date(40, 5);
  EXPECT_EQ(R.AnnulationsDeEleve(eleve, Semaines(1, 52), debut, fin),
            (TypeAnnulationsEtDomaines{{jeudi, Semaines(3, 6)}, {sansPlace, Semaines(2, 4)}}));
  EXPECT_EQ(R.AnnulationsDeEleve(eleve, Semaines(5, 52), debut, fin),
            (TypeAnnulationsEtDomaines{{jeudi, Semaines(5, 6)}}));
}

}  // namespace
}  // namespace korvo::tests
