#include "serialisation/Valeurs/Times.h"

#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "serialisation/Valeurs/Utilitaire_Duree.h"

namespace korvo {
namespace {

using T = TCustomTime;

TEST(Times, CentiemesEtMinutes) {
  struct Cas {
    int32_t centiemes, minutes;
  };
  for (const Cas& c : {Cas{150, 90}, Cas{-150, -90}, Cas{33, 20}, Cas{0, 0}, Cas{1, 1}, Cas{2, 1}, Cas{99, 59}})
    EXPECT_EQ(T::CentihourToMinute(c.centiemes), c.minutes) << c.centiemes;
  for (const Cas& c : {Cas{33, 20}, Cas{150, 90}, Cas{-150, -90}, Cas{2, 1}, Cas{98, 59}, Cas{100, 60}})
    EXPECT_EQ(T::MinuteToCentihour(c.minutes), c.centiemes) << c.minutes;
  EXPECT_DOUBLE_EQ(T::MinuteToHour(90), 1.5);
}

TEST(Times, TextesDeCentiemes) {
  EXPECT_EQ(T::CentihourToString(150, true), "1,5");
  EXPECT_EQ(T::CentihourToString(100, true), "1");
  EXPECT_EQ(T::CentihourToString(105, true), "1,05");
  EXPECT_EQ(T::CentihourToString(150, false), "1,50");
  EXPECT_EQ(T::CentihourToString(-25, false), "-0,25");
  EXPECT_EQ(T::StringToCentihour("1,25"), 125);
  EXPECT_EQ(T::StringToCentihour("150"), 150);
  EXPECT_EQ(T::StringToCentihour("-2,10"), -210);
  EXPECT_THROW(T::StringToCentihour("x"), EConvertError);
}

TEST(Times, TextesDeMinutes) {
  EXPECT_EQ(T::StringToMinute("1h75"), 135);
  EXPECT_EQ(T::StringToMinute("1.30"), 90);
  EXPECT_EQ(T::StringToMinute("45"), 45);
  EXPECT_EQ(T::StringToMinute("-2h05"), -125);
  EXPECT_EQ(T::MinuteToString(90, false), "1.30");
  EXPECT_EQ(T::MinuteToString(-5, false), "-0.05");
  EXPECT_EQ(T::MinuteToString(1234567 * 60, true), "1 234 567.00");
  EXPECT_EQ(T::HeureEnChaine(150, false, true, "h"), "1h30");
  EXPECT_EQ(T::HeureEnChaine(150, true, true, ""), "1,50");
  EXPECT_EQ(T::HeureEnChaine(150, false, true, ""), "1.30");
  EXPECT_EQ(T::HeureEnChaine(-150, false, true, "h"), "-1h30");
  EXPECT_EQ(T::HeureEnChaine(-0, false, true, "h"), "0h00");
  EXPECT_EQ(T::DureeEnChaineSelonFormat(90, false, false), "1.30");
  EXPECT_EQ(T::DureeEnChaineSelonFormat(150, true, true), "1,50");
}

TEST(Times, TempsEnChaine) {
  std::string texte;
  T::TempsEnChaine(90, "", false, false, texte, "h", false);
  EXPECT_EQ(texte, "0h01");  // 1 min 30 s: exactly 30 seconds add nothing
  T::TempsEnChaine(91, "", false, false, texte, "h", false);
  EXPECT_EQ(texte, "0h02");
  T::TempsEnChaine(5400, "0", false, true, texte, "", false);
  EXPECT_EQ(texte, "01.30mn00s");
  T::TempsEnChaine(-5400, "", true, false, texte, "", false);
  EXPECT_EQ(texte, "-1,50");
}

TEST(Times, MasquesEtFormats) {
  EXPECT_EQ(T::FormaterMasque(0, "00"), "00");
  EXPECT_EQ(T::FormaterMasque(7, "00"), "07");
  EXPECT_EQ(T::FormaterMasque(123, "0"), "123");
  EXPECT_EQ(T::FormaterMasque(5, "##"), " 5");
  EXPECT_EQ(T::FormaterMasque(5, "[h]0"), "5");
  EXPECT_EQ(T::FormaterMasque(15, "0[-]0"), "1-5");
  EXPECT_EQ(T::FormaterHeure(3725, T::FH_HeuresMinutesSecondes, ":"), "1:02:05");
  EXPECT_EQ(T::FormaterHeure(3725, T::FH_HeuresMinutes, "h"), "1h02");
  EXPECT_EQ(T::FormaterHeure(5400, T::FH_CentiemesHeures), "1,50");
  EXPECT_EQ(T::FormaterHeure(-60, T::FH_HeuresMinutes, ":"), "-0:01");
}

TEST(Times, SaisieDHeures) {
  struct Cas {
    const char* entree;
    bool valide;
    const char* sortie;
  };
  const Cas cas[] = {{"8 h30", true, " 8h30"}, {"08h3 ", true, "08h30"}, {"23h59", true, "23h59"},
                     {"24h00", false, ""},     {"08h60", false, ""},     {"  h  ", false, ""},
                     {"08:30", false, ""},     {"8 H 5", true, " 8H05"}, {"12h", false, ""}};
  for (const Cas& c : cas) {
    std::string texte = c.entree;
    EXPECT_EQ(T::ValideTime(texte, "h"), c.valide) << c.entree;
    if (c.valide) {
      EXPECT_EQ(texte, c.sortie);
    }
  }
  std::string vide = "  h  ";
  EXPECT_TRUE(T::EmptyTime(vide));
  EXPECT_EQ(vide, "");
  std::string plein = "08h30";
  EXPECT_FALSE(T::EmptyTime(plein));
}

TEST(Times, HeuresDuJour) {
  EXPECT_EQ(T::EncoderHeures(24, 0).Valeur(), 1.0);
  EXPECT_EQ(T::EncoderHeures(12, 0).Valeur(), 0.5);
  EXPECT_EQ(T::DateTimeEnMinutes(EncoderDateHeure(2024, 3, 5, 8, 15, 59, 0)), 495);
  EXPECT_EQ(T::MinutesEnDateTime(495), EncoderHeure(8, 15, 0, 0));
  EXPECT_EQ(T::DifferenceDateTime(EncoderDateHeure(2024, 3, 5, 8, 15, 59, 0), EncoderDateHeure(2024, 3, 6, 9, 0, 0, 0)),
            1440 + 44);
}

TEST(Duree, HeuresEtMinutes) {
  EXPECT_EQ(FormaterHeureEtMinutes(0, -5, ' ', false), "23h55");
  EXPECT_EQ(FormaterHeureEtMinutes(7, 65, ' ', false), "8h05");
  EXPECT_EQ(FormaterHeureEtMinutes(8, 5, '0', false), "08h05");
  EXPECT_EQ(FormaterHeureEtMinutes(23, 60, '0', true), "00h00");
  EXPECT_EQ(FormaterHeureEtMinutes(23, 60, '0', false), "24h00");
  int32_t h = -1, m = -1;
  LireHeureEtMinutes(" 8 h 05", h, m);
  EXPECT_EQ((std::pair{h, m}), (std::pair{8, 5}));
  LireHeureEtMinutes("12h", h, m);
  EXPECT_EQ((std::pair{h, m}), (std::pair{12, 0}));
  LireHeureEtMinutes("7", h, m);
  EXPECT_EQ((std::pair{h, m}), (std::pair{7, 0}));
  LireHeureEtMinutes("xhy", h, m);
  EXPECT_EQ((std::pair{h, m}), (std::pair{0, 0}));
}

}  // namespace
}  // namespace korvo
