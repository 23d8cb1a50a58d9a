#include "CommunProduits/ArchivagesEtSauvegardes/PlanificationSauvegarde.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

constexpr double UneHeure = 1.0 / 24, UneMinute = 1.0 / 1440;

TEST(PlanificationSauvegarde, SerieDepuisLesParametres) {
  const TDateTime jour = EncoderDate(2026, 3, 2);
  const TDateTime maintenant = jour + 10 * UneHeure + 20 * UneMinute;
  struct Cas {
    const char* titre;
    int32_t frequence;
    double derniere;  // from midnight, in days; < 0: before today
    double decalage;
    bool parHeure;
    double periode;
    double debut;  // from midnight
  };
  for (const Cas& c : {
           Cas{"24 par jour, derniere a 10:00", 24, 10 * UneHeure, 0, false, UneHeure, 11 * UneHeure},
           Cas{"frequence nulle : une heure", 0, 10 * UneHeure, 0, false, UneHeure, 11 * UneHeure},
           Cas{"redemarrage : point suivant la derniere", 6, 9 * UneHeure, 0, false, 4 * UneHeure, 12 * UneHeure},
           Cas{"derniere hier : premier point du jour", 4, -1, 0, false, 6 * UneHeure, 6 * UneHeure},
           Cas{"decalage de debut de journee", 4, -1, 0.5 * UneHeure, false, 6 * UneHeure, 6.5 * UneHeure},
           Cas{"heures comptees en minutes", 12, 10 * UneHeure + 17 * UneMinute, 0, true, 2 * UneMinute,
               10 * UneHeure + 18 * UneMinute},
       }) {
    SCOPED_TRACE(c.titre);
    TypeParametresSauvegarde p;
    p.FrequenceSauvegarde = c.frequence;
    p.CompteurDerniereSauvegarde = 7;
    p.DateDerniereSauvegarde = c.derniere < 0 ? jour - 0.5 : jour + c.derniere;
    const TypePlanificationSauvegarde r = PlanifierSauvegarde(p, maintenant, TDateTime(c.decalage), c.parHeure);
    EXPECT_TRUE(r.Periode == TypeDuree(c.periode));
    EXPECT_NEAR(r.DateDebut.Valeur(), (jour + c.debut).Valeur(), 1e-9);
    EXPECT_EQ(r.Compteur, 7);
  }
}

TEST(PlanificationSauvegarde, NumerosEtNomsDeFichiers) {
  EXPECT_EQ(NumeroFichierSauvegarde(25, 24), 1);
  EXPECT_EQ(NumeroFichierSauvegarde(24, 24), 24);
  EXPECT_EQ(NumeroFichierSauvegarde(0, 24), 1);
  EXPECT_EQ(NumeroFichierSauvegarde(3, 0), 1);
  EXPECT_EQ(NomFichierSauvegarde("/srv/bases/Cours.zek", 1), "Cours01.sauv");
  EXPECT_EQ(NomFichierSauvegarde("Cours.zek", 24), "Cours24.sauv");
  EXPECT_EQ(NomFichierSauvegarde("Cours", 100), "Cours100.sauv");
}

}  // namespace
}  // namespace korvo
