#include "CommunProduits/ArchivagesEtSauvegardes/PlanificationSauvegarde.h"

#include <gtest/gtest.h>

namespace korvo {
namespace {

constexpr double Heure = 1.0 / 24, Minute = 1.0 / 1440;

TEST(PlanificationSauvegarde, SerieDepuisLesParametres) {
  const TDateTime jour = EncoderDate(2026, 3, 2);
  const TDateTime maintenant = jour + 10 * Heure + 20 * Minute;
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
           Cas{"24 par jour, derniere a 10:00", 24, 10 * Heure, 0, false, Heure, 11 * Heure},
           Cas{"frequence nulle : une heure", 0, 10 * Heure, 0, false, Heure, 11 * Heure},
           Cas{"redemarrage : point suivant la derniere", 6, 9 * Heure, 0, false, 4 * Heure, 12 * Heure},
           Cas{"derniere hier : premier point du jour", 4, -1, 0, false, 6 * Heure, 6 * Heure},
           Cas{"decalage de debut de journee", 4, -1, 0.5 * Heure, false, 6 * Heure, 6.5 * Heure},
           Cas{"heures comptees en minutes", 12, 10 * Heure + 17 * Minute, 0, true, 2 * Minute,
               10 * Heure + 18 * Minute},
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
