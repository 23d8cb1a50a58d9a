// Week-and-place positions and spans over a grid of 20 places a week: stepping, dates, comparisons, texts.
#include <gtest/gtest.h>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Valeurs/DoublesPlanning.h"
#include "serialisation/Valeurs/FactoryZK_TypeSemaineEtPlace.h"

namespace korvo {
namespace {

class Type_SemaineEtPlaceTest : public ::testing::Test {
 protected:
  TParametresTempsEssai FTemps;
  TLibellesHeureEssai FLibelles;
  TRequetesParametresTempsEssai FRequetes{FTemps};
  TFactoryTypeSemaineEtPlace FFabrique{&FTemps, &FLibelles, &FRequetes};

  TypeSemaineEtPlace P(int semaine, int place) {
    return FFabrique.GetSemaineEtPlace(static_cast<TypeIntervalleDomaineHebdomadaire>(semaine), place);
  }
  TypeIntervalSemaineEtPlace I(int sDu, int pDu, int sAu, int pAu) {
    return FFabrique.GetIntervalSemaineEtPlace(static_cast<uint8_t>(sDu), pDu, static_cast<uint8_t>(sAu), pAu);
  }
};

TEST_F(Type_SemaineEtPlaceTest, PasDePlaceAuBoutDeLaSemaine) {
  TypeSemaineEtPlace p = P(3, 19);
  p.IncPlace(1);
  EXPECT_EQ(p, P(4, 0));
  p = P(3, 0);
  p.DecPlace(1);
  EXPECT_EQ(p, P(2, 19));
  p = P(1, 0);
  p.IncPlace(25);
  EXPECT_EQ(p, P(2, 5));
  EXPECT_EQ(p.EnPlaceAnnuele(), 25);
  EXPECT_TRUE(P(2, 19) < P(3, 0));
  EXPECT_TRUE(P(3, 1) >= P(3, 1));
  EXPECT_FALSE(P(3, 2) <= P(3, 1));
}

TEST_F(Type_SemaineEtPlaceTest, PositionDUneDate) {
  const TDateTime premiere = FTemps.GetPremiereDate();
  EXPECT_EQ(FFabrique.GetSemaineEtPlace(premiere + 16), P(3, 8));     // Wednesday at midnight
  EXPECT_EQ(FFabrique.GetSemaineEtPlace(premiere + 16.4), P(3, 12));  // later that day: the day has passed
  EXPECT_EQ(FFabrique.GetSemaineEtPlace(premiere + 400).Semaine, 52);
  EXPECT_EQ(FFabrique.GetSemaineEtPlace(premiere + 5).Place, 20);  // Saturday: every working day passed
}

TEST_F(Type_SemaineEtPlaceTest, DatesEtTextes) {
  const TypeSemaineEtPlace p = P(3, 9);  // Wednesday, second place
  EXPECT_EQ(p.ToDateTime(H_Debut), EncoderDateHeure(2024, 9, 18, 9, 0, 0, 0));
  EXPECT_EQ(p.ToDateTime(H_Fin), EncoderDateHeure(2024, 9, 18, 10, 0, 0, 0));
  EXPECT_EQ(p.ToString(true), "le 18/09 à 9h00");
  EXPECT_EQ(p.ToString(false), "18/09 9h00");

  struct Cas {
    TypeIntervalSemaineEtPlace interval;
    bool memeJour, minuscule, libelle;
    const char* attendu;
  };
  const Cas cas[] = {
      {I(3, 8, 3, 9), true, false, true, "Mer. 18/09 de 8h00 à 10h00"},
      {I(3, 8, 3, 9), true, false, false, "Le 18/09 de 8h00 à 10h00"},
      {I(3, 8, 3, 9), true, true, false, "le 18/09 de 8h00 à 10h00"},
      {I(3, 8, 3, 9), false, false, false, "Du 18/09 à 8h00 au 18/09 à 10h00"},
      {I(3, 8, 3, 12), true, false, false, "Du 18/09 à 8h00 au 19/09 à 9h00"},
      {I(3, 8, 3, 12), true, false, true, "Du Mer. 18/09 à 8h00 au Jeu.  19/09 à 9h00"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.interval.ToString(c.memeJour, c.minuscule, c.libelle), c.attendu);
}

TEST_F(Type_SemaineEtPlaceTest, LibellesDHeure) {
  TDateTime h;
  ASSERT_TRUE(LibelleHeureEnHeure("08h30", h));
  EXPECT_EQ(h, EncoderHeure(8, 30, 0, 0));
  ASSERT_TRUE(LibelleHeureEnHeure("14h", h));
  EXPECT_EQ(h, EncoderHeure(14, 0, 0, 0));
  ASSERT_TRUE(LibelleHeureEnHeure("0915", h));
  EXPECT_EQ(h, EncoderHeure(9, 15, 0, 0));
  EXPECT_FALSE(LibelleHeureEnHeure("25h00", h));
  EXPECT_FALSE(LibelleHeureEnHeure("", h));
  EXPECT_FALSE(LibelleHeureEnHeure("ah00", h));
}

TEST_F(Type_SemaineEtPlaceTest, Intervalles) {
  EXPECT_EQ(I(2, 3, 2, 3).DureeEnPlaces(), 1);
  EXPECT_EQ(I(2, 18, 3, 1).DureeEnPlaces(), 4);
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 4), I(1, 5, 1, 9)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 5, 1, 9), I(1, 0, 1, 4)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 0, 1, 4), I(1, 6, 1, 9)));
  EXPECT_TRUE(TypeIntervalSemaineEtPlace::AreContiguous(I(1, 15, 1, 19), I(2, 0, 2, 3)));
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::AreContiguous(I(52, 15, 52, 19), I(53, 0, 53, 3)));
  EXPECT_TRUE(I(1, 0, 3, 0).FullyContains(I(2, 0, 2, 19)));
  EXPECT_FALSE(I(1, 0, 3, 0).FullyContains(I(2, 0, 3, 1)));

  const TypeIntervalSemaineEtPlace a = I(1, 0, 1, 4), b = I(1, 6, 1, 9);
  EXPECT_FALSE(TypeIntervalSemaineEtPlace::Intersects(a, b));
  const TypeIntervalSemaineEtPlace vide = FFabrique.GetIntersectionIntervals(a, b);
  EXPECT_TRUE(vide.Du > vide.Au);
  const TypeIntervalSemaineEtPlace commun = FFabrique.GetIntersectionIntervals(I(1, 0, 1, 7), b);
  EXPECT_EQ(commun, I(1, 6, 1, 7));
  EXPECT_EQ(commun.FParametres, FFabrique.ParametresSemaineEtPlace());

  const TDateTime premiere = FTemps.GetPremiereDate();
  EXPECT_EQ(FFabrique.GetIntervalSemaineEtPlace(premiere + 1, premiere + 8), I(1, 4, 2, 4));
  EXPECT_EQ(FFabrique.GetSemaineEtPlace(), P(0, 0));
}

TEST_F(Type_SemaineEtPlaceTest, LibelleIncorrect) {
  class TLibellesFaux : public IParametresLibelleHeure {
   public:
    std::string GetHoraire(TypePositionPlage, int32_t) const override { return "midi"; }
  } faux;
  TFactoryTypeSemaineEtPlace fabrique(&FTemps, &faux, &FRequetes);
  EXPECT_THROW(fabrique.GetSemaineEtPlace(1, 0).ToDateTime(H_Debut), EConvertError);
}

}  // namespace
}  // namespace korvo
