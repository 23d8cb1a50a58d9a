// The data server's timer of the automatic export to the grade-book product, at a test clock: armed from the served
// base's settings, fired on the main loop, run with the settings' own frequency, armed again after each run and at
// each change of the settings, never for a run at closing or saving; a raising run does not stop the series.
#include "planning/importexport/ArmementExportAutoTaviron.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "JournauxEssai.h"
#include "PlanningImportExportEssai.h"
#include "planning/entites/ServiceZK_ExportTaviron.h"
#include "planning/schema/ParametresZK_ExportTaviron.h"
#include "platform/BoucleEvenements.h"

namespace korvo::tests {
namespace {

constexpr int64_t kHeure = 3'600'000;

class ArmementExportAutoTaviron : public PlanningServi {
 protected:
  void Regler(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) {
    ServiceExportTaviron(*Xi)->ModifierParametres("", AActif, AFrequence, AHeure, AIntervalle,
                                                  GGEP_ConservationDansListeGroupe);
  }
  std::unique_ptr<TArmementExportAutoTaviron> Armement() {
    return std::make_unique<TArmementExportAutoTaviron>(
        TBaseExportAutoTaviron{*Xi, "/srv/Lycee.zek"}, [this] { return Horloge; },
        [this](TBaseExportAutoTaviron& ABase, const TParametresExportAutoTaviron& AParametres,
               TypeFrequenceImportExport AMoment) {
          EXPECT_EQ(&ABase.Base, Xi.get());
          Moments.push_back(AMoment);
          Parametres.push_back(AParametres);
          Horloge = ApresExecution;
          if (Lever) throw Exception("échec de l'export");
        });
  }
  // Runs the loop until the count of runs reaches ANombre (5 s at most).
  void AttendreExecutions(const TArmementExportAutoTaviron& AArmement, int32_t ANombre) {
    auto& boucle = plateforme::TBoucleEvenements::Principale();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (AArmement.NombreExecutions() < ANombre && std::chrono::steady_clock::now() < limite)
      boucle.TraiterMessagesEnAttente();
  }

  TDateTime Horloge = EncoderDateHeure(2026, 12, 14, 11, 59, 59, 900);
  TDateTime ApresExecution = EncoderDateHeure(2026, 12, 14, 12, 0, 0, 500);
  bool Lever = false;
  std::vector<TypeFrequenceImportExport> Moments;
  std::vector<TParametresExportAutoTaviron> Parametres;
};

TEST_F(ArmementExportAutoTaviron, HeureFixeLanceePuisReArmeePourLeLendemain) {
  Regler(true, FE_HeureFixe, EncoderDateHeure(1899, 12, 30, 12, 0, 0, 0), 2);
  auto armement = Armement();
  ASSERT_TRUE(armement->DelaiArme());
  EXPECT_EQ(*armement->DelaiArme(), 100);
  AttendreExecutions(*armement, 1);
  ASSERT_EQ(Moments.size(), 1u);
  EXPECT_EQ(Moments[0], FE_HeureFixe);
  EXPECT_TRUE(Parametres[0].Actif);
  EXPECT_EQ(Parametres[0].GestionGroupe, GGEP_ConservationDansListeGroupe);
  // Re-armed from the clock after the run: tomorrow at noon.
  ASSERT_TRUE(armement->DelaiArme());
  EXPECT_EQ(*armement->DelaiArme(), 24 * kHeure - 500);
}

TEST_F(ArmementExportAutoTaviron, IntervalleEtChangementsDesReglages) {
  Regler(true, FE_IntervalleRegulier, TDateTime(), 3);
  auto armement = Armement();
  ASSERT_TRUE(armement->DelaiArme());
  EXPECT_EQ(*armement->DelaiArme(), 3 * kHeure);
  // A change of the settings arms again; a run at closing or saving, or inactive settings, disarm.
  struct Cas {
    bool actif;
    TypeFrequenceImportExport frequence;
    int32_t intervalle;
    std::optional<int64_t> delai;
  };
  for (const Cas& c :
       {Cas{true, FE_IntervalleRegulier, 5, 5 * kHeure}, Cas{true, FE_Fermeture, 5, std::nullopt},
        Cas{true, FE_Enregistrement, 5, std::nullopt}, Cas{false, FE_IntervalleRegulier, 5, std::nullopt},
        Cas{true, FE_IntervalleRegulier, 0, kHeure}}) {
    SCOPED_TRACE(static_cast<int>(c.frequence));
    Regler(c.actif, c.frequence, TDateTime(), c.intervalle);
    EXPECT_EQ(armement->DelaiArme(), c.delai);
  }
  EXPECT_TRUE(Moments.empty());
}

TEST_F(ArmementExportAutoTaviron, UneExecutionQuiLeveNArretePasLaSerie) {
  TJournalCapture journal;
  Regler(true, FE_HeureFixe, EncoderDateHeure(1899, 12, 30, 12, 0, 0, 0), 2);
  Lever = true;
  auto armement = Armement();
  AttendreExecutions(*armement, 1);
  EXPECT_EQ(armement->NombreExecutions(), 1);
  ASSERT_TRUE(armement->DelaiArme());
  EXPECT_EQ(*armement->DelaiArme(), 24 * kHeure - 500);
  // A tick that does not raise counts as well; inactive settings then disarm.
  Lever = false;
  armement->Executer();
  EXPECT_EQ(armement->NombreExecutions(), 2);
  Regler(false, FE_HeureFixe, EncoderDateHeure(1899, 12, 30, 12, 0, 0, 0), 2);
  EXPECT_FALSE(armement->DelaiArme());
}

TEST_F(ArmementExportAutoTaviron, ReglagesParDefautRienNestArme) {
  // The real runner on the default settings (inactive): nothing armed, a tick exports nothing and journals nothing.
  TJournalCapture journal;
  TArmementExportAutoTaviron armement(TBaseExportAutoTaviron{*Xi, "/srv/Lycee.zek"});
  EXPECT_FALSE(armement.DelaiArme());
  armement.Executer();
  EXPECT_TRUE(journal.journaux->Evenements.empty());
}

}  // namespace
}  // namespace korvo::tests
