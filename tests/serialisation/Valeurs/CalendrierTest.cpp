#include "serialisation/Valeurs/Calendrier.h"

#include <gtest/gtest.h>

#include "serialisation/Valeurs/UtilitaireFormatage.h"

namespace korvo {
namespace {

using C = TMethodesCalendrier;

TEST(Calendrier, SemainesScolaires) {
  const TDateTime p = EncoderDate(2024, 9, 2);  // a Monday
  struct Cas {
    TDateTime date;
    int32_t semaine;
  };
  const Cas cas[] = {{p, 1},
                     {p + 6, 1},
                     {p + 7, 2},
                     {p - 1, 0},
                     {p - 8, -1},
                     {p + 6.99, 1},
                     // across the year boundary and the leap day of 2025-2026's neighbour years
                     {EncoderDate(2024, 12, 31), 18},
                     {EncoderDate(2025, 1, 6), 19}};
  for (const Cas& c : cas) EXPECT_EQ(C::NumeroSemaine(c.date, p, false), c.semaine) << c.date.Valeur();
  const TDateTime p2 = EncoderDate(2023, 9, 4);
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2024, 2, 28), p2, false), 26);
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2024, 2, 29), p2, false), 26);
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2024, 3, 4), p2, false), 27);  // 182 days later: week 27 begins
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2024, 3, 3), p2, false), 26);
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2021, 1, 3), p, true), 53);
  int32_t s = 0, j = 0;
  C::DateEnSemaineEtJour(p - 1, p, s, j);
  EXPECT_EQ((std::pair{s, j}), (std::pair{0, 6}));
  C::DateEnSemaineEtJour(p + 9.5, p, s, j);
  EXPECT_EQ((std::pair{s, j}), (std::pair{2, 2}));
}

TEST(Calendrier, PremierJourParDefaut) {
  // 1 September 2026 is a Tuesday, 2022 a Thursday, 2024 a Sunday, 2025 a Monday, 2027 a Wednesday.
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2026, 10, 1)), EncoderDate(2026, 8, 31));
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2022, 8, 1)), EncoderDate(2022, 9, 5));
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2024, 12, 25)), EncoderDate(2024, 9, 2));
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2025, 9, 1)), EncoderDate(2025, 9, 1));
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2027, 11, 1)), EncoderDate(2027, 8, 30));
  EXPECT_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2025, 7, 14)), EncoderDate(2024, 9, 2));
}

TEST(Calendrier, JoursProches) {
  const TDateTime lundi = EncoderDate(2024, 3, 4);
  EXPECT_EQ(C::LundiLePlusProche(lundi + 0.5), lundi);
  EXPECT_EQ(C::LundiLePlusProche(lundi + 3), lundi);
  EXPECT_EQ(C::LundiLePlusProche(lundi + 4), lundi + 7);
  EXPECT_EQ(C::LundiLePlusProche(lundi + 6), lundi + 7);
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(2, lundi + 2), lundi);
  EXPECT_EQ(C::PremierJourSemaineLePlusProche(2, lundi + 4), lundi + 7);
  EXPECT_EQ(C::DernierJourSemaineLePlusProche(2, lundi + 5), lundi + 6);
  EXPECT_EQ(C::DateDuJourDeLaMemeSemaineQueDate(1, lundi + 6.25), lundi + 0.25);
}

TEST(Calendrier, MoisDeLAnneeScolaire) {
  const TDateTime p = EncoderDate(2024, 9, 2);
  EXPECT_EQ(C::NumeroDuMoisDeRang(p, 1), 9);
  EXPECT_EQ(C::NumeroDuMoisDeRang(p, 4), 12);
  EXPECT_EQ(C::NumeroDuMoisDeRang(p, 5), 1);
  EXPECT_EQ(C::NumeroDuMoisDeRang(p, 13), 9);
  EXPECT_EQ(C::PremierJourDuMois(p, 5, false), EncoderDate(2025, 1, 1));
  EXPECT_EQ(C::PremierJourDuMois(p, 5, true), EncoderDate(2024, 12, 30));
  int32_t a, m, pj, dj;
  C::AnalyserMois(1, p, a, m, pj, dj);
  EXPECT_EQ((std::array{a, m, pj, dj}), (std::array{2024, 9, 2, 30}));
  C::AnalyserMois(6, p, a, m, pj, dj);
  EXPECT_EQ((std::array{a, m, pj, dj}), (std::array{2025, 2, 1, 28}));
  C::AnalyserMois(13, p, a, m, pj, dj);
  EXPECT_EQ((std::array{a, m, pj, dj}), (std::array{2025, 9, 1, 1}));
  EXPECT_EQ(C::GetNumeroMoisAbsolu(7, p), 3);
  int32_t debut, fin;
  C::CalculerSemainesDuMoisNumero(1, p, debut, fin, true);
  EXPECT_EQ((std::pair{debut, fin}), (std::pair{1, 5}));
  C::CalculerSemainesDuMoisNumero(13, p, debut, fin, true);
  EXPECT_EQ(fin, 52);
  int32_t mois, rang;
  // Week 5 (30 Sept - 6 Oct) belongs to October; October's weeks are 5 to 9.
  C::CalculerSemainesEtMoisPourLaSemaineNumero(5, p, debut, fin, mois, rang);
  EXPECT_EQ((std::array{debut, fin, mois, rang}), (std::array{5, 9, 10, 2}));
  C::CalculerSemainesEtMoisPourLaSemaineNumero(1, p, debut, fin, mois, rang);
  EXPECT_EQ((std::array{debut, fin, mois, rang}), (std::array{1, 4, 9, 1}));
}

TEST(Calendrier, TextesEnFrancais) {
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, true, true), "Août");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, false), "févr.");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(13, false, false), "");
  std::string date = "05 03 2024";
  C::ConvertirLeMoisEnFrancais(date, true, false);
  EXPECT_EQ(date, "05 mars 2024");
  EXPECT_EQ(C::JourPlateformeToStr(1, true), "dimanche");
  EXPECT_EQ(C::JourPlateformeToStr(2, false), "lun.");
  EXPECT_EQ(C::StrAnneeScolaire(EncoderDate(2025, 10, 1)), "2025-2026");
  EXPECT_EQ(C::NumeroSemaineEnChaine(3, EncoderDate(2024, 9, 2), false), "3");
  EXPECT_EQ(C::NumeroSemaineEnChaine(3, EncoderDate(2024, 9, 2), true), "38");
  EXPECT_EQ(C::PlusXSemainesEnChaine(EncoderDate(2024, 9, 2), 2), "16/09/2024");
  EXPECT_EQ(C::ChaineEnDate("05/03/2024"), EncoderDate(2024, 3, 5));
  EXPECT_EQ(C::ChaineEnDate("pas une date").Valeur(), -1);
  EXPECT_EQ(C::ChaineEnDate("31/02/2024").Valeur(), -1);
  EXPECT_EQ(C::NombreJours(2024, 2), 29);
}

TEST(UtilitaireFormatage, Motifs) {
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), "dd/mm/yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), "dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(true), "dd mmmmm yyyy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(true), "yyyymmddhhnn");
  EXPECT_EQ(TUtilitaireDate::GetFormatHeure(true), "hh:mm:ss");
  EXPECT_FALSE(ChainesDifferentes(" Élève ", "eleve"));
  EXPECT_TRUE(ChainesDifferentes("classe", "classes"));
}

}  // namespace
}  // namespace korvo
