// A course's availabilities written while the base's time grid is converted by the real conversion manager: the runs
// of the old grid go through the manager and the course service into the new grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BaseEnCoursEssai.h"
#include "CoursEssai.h"
#include "planning/evaluation/OccupationRessource.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"

namespace korvo::tests {
namespace {

using S = TypeDomaine;

// Old grid: Monday to Friday, 10 hours of 1 place; new grid: Monday to Thursday, 10 hours of 2 places. The course's
// wishes on weeks 1-4, already in the new grid, give way to the runs of the old grid, each keeping its hours:
// Monday's places 2-4 become 4-9, Monday's 9 becomes 18-19, Tuesday's 8 to Wednesday's 1 becomes 36-43 (sent as
// Tuesday's 36-39 and Wednesday's 40-43, which the service joins), Thursday's 5-6 and 8-9 become 70-73 and 76-79;
// Friday's 5-7 have no day left and are not written. The wish on weeks 5-8 stays.
TEST(DisponibilitesConversionGrille, RunsConvertisParLeGestionnaire) {
  TCoursEssai e;
  const uint32_t cours = e.Cours(S::Intervalle(1, 10), {}, {});
  AppelEnTransaction(*e.Xi, [&] {
    e.Xi->ParametresTemps->SetHeuresParJour(10);
    e.Xi->ParametresTemps->SetPlacesParJour(10);
  });
  auto gestionnaire = std::unique_ptr<TGestionConversionGrilleHoraire>(
      korvo::Creer<TGestionConversionGrilleHoraire>(nullptr, TypeEnsembleJoursZK{0x1E}, 10, 20, e.Xi.get()));
  TGestionConversionGrilleHoraire& conversion = *gestionnaire;
  AppelEnTransaction(*e.Xi, [&] {
    conversion.AffecterDonneesLues();
    conversion.AffecterDonneesChoisies();
    e.Xi->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, cours, 0, 1, S::Intervalle(1, 4)});
    e.Xi->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, cours, 60, 79, S::Intervalle(1, 4)});
    e.Xi->XiDisponibiliteCours->CreerArticle(TypeDisponibiliteCours{0, GRVoeu, cours, 30, 31, S::Intervalle(5, 8)});
  });
  InscrireConversionGrilleHoraire(*e.Xi, std::move(gestionnaire));
  ASSERT_EQ(TGestionConversionGrilleHoraire::DeLaBase(e.Xi.get()), &conversion);
  ASSERT_EQ(e.Xi->ParametresTemps->GetPlacesParSemaine(), 80);

  TypeOccupation occupation(50 / 32 + 1, 0);
  for (int32_t place : {2, 3, 4, 9, 18, 19, 20, 21, 35, 36, 38, 39, 45, 46, 47}) OccuperPlace(occupation, place);
  {
    const TBaseEnCours enCours(*e.Xi);
    AppelEnTransaction(*e.Xi,
                       [&] { EcrireDisponibilitesCours(*e.Xi, cours, occupation, GRVoeu, S::Intervalle(1, 4)); });
  }
  using TypeLigne = std::tuple<int32_t, int32_t, int32_t, std::string>;  // genre, first and last place, weeks
  std::vector<TypeLigne> lues;
  for (uint32_t n : e.Xi->XiDisponibiliteCours->ChercherParNumeroCoursEtGenre(cours, GRVoeu)) {
    const TypeDisponibiliteCours& d = *e.Xi->XiDisponibiliteCours->Contenu(n);
    lues.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.ToString());
  }
  std::sort(lues.begin(), lues.end());
  const std::string s14 = S::Intervalle(1, 4).ToString(), s58 = S::Intervalle(5, 8).ToString();
  const std::vector<TypeLigne> attendues{{GRVoeu, 4, 9, s14},   {GRVoeu, 18, 19, s14}, {GRVoeu, 30, 31, s58},
                                         {GRVoeu, 36, 43, s14}, {GRVoeu, 70, 73, s14}, {GRVoeu, 76, 79, s14}};
  EXPECT_EQ(lues, attendues);
  (void)RetirerConversionGrilleHoraire(*e.Xi);
}

}  // namespace
}  // namespace korvo::tests
