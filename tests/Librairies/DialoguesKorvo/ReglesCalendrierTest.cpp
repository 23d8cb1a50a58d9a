// The calendar's date rules: limits and forbidden days, the months of the list in both modes, moving by months,
// the first cell of the grid, the hit test and the rings.
#include <gtest/gtest.h>

#include <set>

#include "Librairies/DialoguesKorvo/ReglesCalendrier.h"

namespace korvo {
namespace {

constexpr int kLundi = 1;

TLimitesCalendrier Printemps2025() {
  TLimitesCalendrier limites;
  limites.DateMin = EncoderDate(2025, 3, 15);
  limites.DateMax = EncoderDate(2025, 6, 20);
  return limites;
}

TEST(ReglesCalendrier, MoisDeLaListe) {
  const auto limites = Printemps2025();
  const std::vector<TDateTime> attendus = {EncoderDate(2025, 3, 1), EncoderDate(2025, 4, 1), EncoderDate(2025, 5, 1),
                                           EncoderDate(2025, 6, 1)};
  EXPECT_EQ(MoisDeLaListe(limites, TypeModeAffichageMois::MAM_AnneeCivile, EncoderDate(2025, 4, 2)), attendus);
  EXPECT_EQ(MoisDeLaListe(limites, TypeModeAffichageMois::MAM_TousEntreMinEtMax, EncoderDate(2025, 4, 2)), attendus);
  EXPECT_TRUE(AffichageTousLesMois(limites, TypeModeAffichageMois::MAM_TousEntreMinEtMax));
  EXPECT_FALSE(AffichageTousLesMois(limites, TypeModeAffichageMois::MAM_AnneeCivile));
  EXPECT_FALSE(AffichageTousLesMois(TLimitesCalendrier{}, TypeModeAffichageMois::MAM_TousEntreMinEtMax));
  // Without limits, the twelve months of the year; across years in the all-months display.
  EXPECT_EQ(MoisDeLaListe({}, TypeModeAffichageMois::MAM_AnneeCivile, EncoderDate(2024, 7, 9)).size(), 12u);
  TLimitesCalendrier deuxAns;
  deuxAns.DateMin = EncoderDate(2024, 11, 3);
  deuxAns.DateMax = EncoderDate(2025, 2, 1);
  const auto mois = MoisDeLaListe(deuxAns, TypeModeAffichageMois::MAM_TousEntreMinEtMax, EncoderDate(2024, 12, 1));
  ASSERT_EQ(mois.size(), 4u);
  EXPECT_EQ(mois.front(), EncoderDate(2024, 11, 1));
  EXPECT_EQ(mois.back(), EncoderDate(2025, 2, 1));
  // In the calendar year only the limits of that year count.
  EXPECT_EQ(MoisDeLaListe(deuxAns, TypeModeAffichageMois::MAM_AnneeCivile, EncoderDate(2025, 1, 10)).size(), 2u);
}

TEST(ReglesCalendrier, LimitesEtJoursInterdits) {
  auto limites = Printemps2025();
  EXPECT_EQ(LimiterDate(limites, EncoderDate(2025, 1, 1)), limites.DateMin);
  EXPECT_EQ(LimiterDate(limites, EncoderDate(2025, 9, 1)), limites.DateMax);
  EXPECT_EQ(LimiterDate(limites, EncoderDate(2025, 4, 1)), EncoderDate(2025, 4, 1));
  limites.JoursInterdits = BitJour(6) | BitJour(0);  // Saturday and Sunday
  std::set<double> interdites = {EncoderDate(2025, 4, 21).Valeur()};
  limites.EstDateInterditeListe = [&](TDateTime d) { return interdites.count(d.Valeur()) != 0; };
  EXPECT_TRUE(EstDateInterdite(limites, EncoderDate(2025, 3, 14)));        // before DateMin
  EXPECT_TRUE(EstDateInterdite(limites, EncoderDate(2025, 3, 22)));        // a Saturday
  EXPECT_TRUE(EstDateInterdite(limites, EncoderDate(2025, 4, 21) + 0.5));  // a forbidden day, any time
  EXPECT_FALSE(EstDateInterdite(limites, EncoderDate(2025, 3, 17)));
  // Typed dates: a forbidden weekday and 31/02 are refused.
  EXPECT_FALSE(DateSaisieAcceptee(limites, 22, 3, 2025));
  EXPECT_FALSE(DateSaisieAcceptee(limites, 31, 2, 2025));
  EXPECT_TRUE(DateSaisieAcceptee(limites, 18, 3, 2025));
  EXPECT_FALSE(AnneeAcceptee(1760));
  EXPECT_TRUE(AnneeAcceptee(1761));
  EXPECT_FALSE(AnneeAcceptee(10000));
  // Moving keeps the day within the new month and drops the time.
  EXPECT_EQ(DeplacerDate(EncoderDate(2025, 1, 31) + 0.25, 0, 1), EncoderDate(2025, 2, 28));
  EXPECT_EQ(DeplacerDate(EncoderDate(2024, 2, 29), 1, 0), EncoderDate(2025, 2, 28));
  EXPECT_EQ(DeplacerDate(EncoderDate(2025, 11, 5), 0, 3), EncoderDate(2025, 1, 5));  // month 14 becomes 1
}

TEST(ReglesCalendrier, GrilleDesJours) {
  // September 2025 starts on a Monday: the first cell; June 2025 on a Sunday: the first row's last cell.
  EXPECT_EQ(DateCellule(EncoderDate(2025, 9, 17), kLundi, 0, 1), EncoderDate(2025, 9, 1));
  EXPECT_EQ(DateCellule(EncoderDate(2025, 6, 17), kLundi, 6, 1), EncoderDate(2025, 6, 1));
  EXPECT_EQ(DateCellule(EncoderDate(2025, 6, 17), kLundi, 0, 1), EncoderDate(2025, 5, 26));
  // A Sunday first day of the week: 1 June 2025 fills the first cell.
  EXPECT_EQ(PremiereCellule(EncoderDate(2025, 6, 3), 0), 1);

  const TGrilleCalendrier grille = GrilleCalendrier(TRectControle{0, 0, 200, 150}, 29, 13);
  EXPECT_EQ(grille.LargeurCellule, 28);
  EXPECT_EQ(grille.Y0, 29 + 8 + 13 + 1);
  EXPECT_EQ(grille.HauteurLigne, (150 - grille.Y0 - 4) / 6);
  for (int ligne = 1; ligne <= 6; ++ligne) {
    for (int colonne = 0; colonne < 7; ++colonne) {
      const TPointControle centre = CentreCellule(grille, colonne, ligne);
      int c = -1, l = -1;
      ASSERT_TRUE(CelluleSousPoint(grille, centre.X, centre.Y, c, l));
      EXPECT_EQ(c, colonne);
      EXPECT_EQ(l, ligne);
    }
  }
  int c = 0, l = 0;
  EXPECT_FALSE(CelluleSousPoint(grille, 100, 10, c, l));   // the header
  EXPECT_FALSE(CelluleSousPoint(grille, 199, 149, c, l));  // right of the last column
  EXPECT_FALSE(CelluleSousPoint(grille, 300, 60, c, l));

  EXPECT_EQ(RectanglesAnneau(true).size(), 18u);
  EXPECT_EQ(RectanglesAnneau(false).size(), 17u);
  EXPECT_EQ(RectanglesAnneau(false).back(), (TRectControle{-16, -7, 3, -5}));
}

}  // namespace
}  // namespace korvo
