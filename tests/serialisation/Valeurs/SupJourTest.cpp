#include "serialisation/Valeurs/SupJour.h"

#include <gtest/gtest.h>

#include "serialisation/Valeurs/SupJourOuvre.h"

namespace korvo {
namespace {

TEST(JourZK, NomsEtConversions) {
  EXPECT_EQ(TJourZK::JourToStr(7, true, false, false), "dimanche");
  EXPECT_EQ(TJourZK::JourToStr(1, true, false, true), "Lundi");
  EXPECT_EQ(TJourZK::JourToStr(3, false, true, false), "MER.");
  EXPECT_EQ(TJourZK::JourToStr(9, true, false, false), "dimanche");
  EXPECT_EQ(TJourZK::JourZKEnJourPlateforme(1), 2);
  EXPECT_EQ(TJourZK::JourZKEnJourPlateforme(7), 1);
  EXPECT_EQ(TJourZK::JourZKDuJourDeDate(EncoderDate(2024, 3, 10)), ZK_Dimanche);
  EXPECT_EQ(TJourZK::IJourZKEnIJourOuvreDesLibrairies(ZK_Lundi), 0);
}

TEST(JourZK, Dates) {
  const TDateTime lundi = EncoderDate(2024, 9, 2);
  EXPECT_EQ(TJourZK::DateDuJourZKDeLaMemeSemaineQueDate(5, lundi + 2.5), lundi + 4.5);
  EXPECT_EQ(TJourZK::DateDuJourZKDeLaMemeSemaineQueDate(1, lundi + 6), lundi);
  EXPECT_EQ(TJourZK::DateDuJourZKEtDeLaSemaineNumero(lundi, 1, 1), lundi);
  EXPECT_EQ(TJourZK::DateDuJourZKEtDeLaSemaineNumero(lundi, 7, 3), lundi + 7 * 3 - 1);
  // Another first date refreshes the cached week, and going back reuses the first one correctly.
  const TDateTime autre = EncoderDate(2025, 9, 3);  // a Wednesday
  EXPECT_EQ(TJourZK::DateDuJourZKEtDeLaSemaineNumero(autre, 1, 1), EncoderDate(2025, 9, 1));
  EXPECT_EQ(TJourZK::DateDuJourZKEtDeLaSemaineNumero(lundi, 2, 2), lundi + 8);
}

TEST(JourZK, DecalageEtEnsembles) {
  int32_t decalage = 9;
  EXPECT_EQ(TJourZK::JourZKDecaleDeDeltaJoursMemeSemaine(3, 10, decalage, 1), 7);
  EXPECT_EQ(decalage, 4);
  EXPECT_EQ(TJourZK::JourZKDecaleDeDeltaJoursMemeSemaine(3, -5, decalage, 1), 1);
  EXPECT_EQ(decalage, -2);
  EXPECT_EQ(TJourZK::JourZKDecaleDeDeltaJoursMemeSemaine(3, 0, decalage, 1), 3);
  EXPECT_EQ(decalage, 0);
  EXPECT_EQ(TJourZK::CompterJours(JoursLundiASamedi), 6);
  EXPECT_EQ(TJourZK::CompterJours(0), 0);
  EXPECT_EQ(TJourZK::ChercherLePremierJour(0), 1);
  EXPECT_EQ(TJourZK::ChercherLeDernierJour(0), 1);
  EXPECT_EQ(TJourZK::ChercherLeDernierJour(JoursLundiASamedi), 6);
  EXPECT_EQ(TJourZK::CardinalEnEnsembleJoursZK(0x1FF), 0xFE);
}

TEST(JoursOuvres, LundiASamediParDefaut) {
  TJoursOuvres j;
  EXPECT_EQ(j.Valeur(), 126);
  EXPECT_EQ(j.Count(), 6);
  for (int32_t colonne = 0; colonne < 6; ++colonne) {
    EXPECT_EQ(j.IJourDansLaGrilleEnIJourZK(colonne), colonne + 1);
    EXPECT_EQ(j.IJourZKEnIJourDansLaGrille(colonne + 1, 1), colonne);
  }
  EXPECT_FALSE(j.EstUnJourOuvre(ZK_Dimanche));
  EXPECT_FALSE(j.EstUnJourOuvre(EncoderDate(2024, 3, 10)));
  EXPECT_TRUE(j.EstUnJourOuvre(EncoderDate(2024, 3, 9)));
  EXPECT_FALSE(j.EstUnJourOuvre(8));
  EXPECT_EQ(j.IJourDansLaGrilleEnIJourZK(6), 1);
  EXPECT_EQ(j.LibelleJours(), "lundi, mardi, mercredi, jeudi, vendredi, samedi");
  EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 6);
}

TEST(JoursOuvres, Colonnes) {
  TJoursOuvres j;
  j.SetValeur(BitJourZK(1) | BitJourZK(2) | BitJourZK(3) | BitJourZK(4) | BitJourZK(5));
  EXPECT_EQ(j.Count(), 5);
  EXPECT_EQ(j.IJourZKEnIJourDansLaGrille(5, 1), 4);
  EXPECT_EQ(j.IJourDansLaGrilleEnIJourZK(4), 5);
  EXPECT_EQ(j.IJourDansLaGrilleEnIJourZK(5), 1);
  EXPECT_EQ(j.IJourZKEnIJourDansLaGrille(1, 3), -2);
  j.SetValeur(BitJourZK(1) | BitJourZK(2) | BitJourZK(4) | BitJourZK(5));
  EXPECT_EQ(j.IJourZKEnIJourDansLaGrille(4, 1), 2);
  int32_t debut = -1, fin = -1;
  EXPECT_TRUE(j.PlageJoursZKToPlageJoursGrille(3, 5, debut, fin, 1));
  EXPECT_EQ((std::pair{debut, fin}), (std::pair{2, 3}));
  EXPECT_FALSE(j.PlageJoursZKToPlageJoursGrille(6, 7, debut, fin, 1));
  EXPECT_FALSE(j.PlageJoursZKToPlageJoursGrille(3, 3, debut, fin, 1));
  EXPECT_TRUE(j.PlageJoursZKToPlageJoursGrille(2, true, debut, fin, 1));
  EXPECT_EQ((std::pair{debut, fin}), (std::pair{0, 1}));
  EXPECT_TRUE(j.PlageJoursZKToPlageJoursGrille(3, false, debut, fin, 1));
  EXPECT_EQ((std::pair{debut, fin}), (std::pair{3, 3}));
  EXPECT_FALSE(j.PlageJoursZKToPlageJoursGrille(0, true, debut, fin, 1));
  j.SetValeur(0);
  EXPECT_EQ(j.Count(), 0);
  EXPECT_EQ(j.RecupererLePremierJourOuvre(), 1);
  EXPECT_EQ(j.RecupererLeDernierJourOuvre(), 1);
  EXPECT_FALSE(j.PlageJoursZKToPlageJoursGrille(1, 7, debut, fin, 1));
}

}  // namespace
}  // namespace korvo
