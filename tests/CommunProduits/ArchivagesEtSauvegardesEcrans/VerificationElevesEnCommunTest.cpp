// The base verification in a base managed by students, on a planning whose parts share students and whose courses
// overlap: the tests service finding nothing, the students check finds the conflicts; with repair the conformity
// window's model is run; not managed by students, the check is not run.
#include <gtest/gtest.h>

#include <vector>

#include "ApplicationQtEssai.h"
#include "CommunProduits/ArchivagesEtSauvegardesEcrans/VerificationBaseIHM.h"
#include "ConflitsElevesEnCommunEssai.h"
#include "MessagesSimplesEssai.h"
#include "planning/evaluation/FichePartieElevesEnCommun.h"
#include "planning/evaluation/MiseEnConformiteElevesEnCommun.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/ParametresZK_Configuration.h"

namespace korvo {
namespace {

// The conformity window: it takes two courses off, as a user who validates.
class TFicheEspion : public TObjetInterfacable, public virtual IFicheElevesEnCommuns {
  KORVO_CLASSE(TFicheEspion, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFicheElevesEnCommuns)
 public:
  TFicheEspion() : TObjetInterfacable(false) {}
  void Executer(TypeResultMiseEnConformite& AResultat) override {
    ++Executions;
    AResultat.ANombreCoursDepositionnes = 2;
    AResultat.AActionAnnulee = false;
  }
  void SetDonnees(TDonneesEleveEnCommunPourAffichage*) override {}
  int32_t Executions = 0;
};

class VerificationElevesEnCommun : public essai::TEssaiQt {
 protected:
  static void SetUpTestSuite() {
    essai::TEssaiQt::SetUpTestSuite();
    InitialiserRequetesPlanning();
  }
  VerificationElevesEnCommun() {
    precedente = DefinirFabriqueFicheElevesEnCommuns([this] { return TRef<IFicheElevesEnCommuns>(&espion); });
  }
  ~VerificationElevesEnCommun() override { DefinirFabriqueFicheElevesEnCommuns(precedente); }

  TFicheEspion espion;
  tests::TPileMessagesEssai messages;
  tests::TConflits t;
  TFabriqueFicheElevesEnCommuns precedente;
  int appels = 0;
  TVerificateurBaseIHM sansDefaut = [this](TypeGenreVerificationIHM, std::vector<uint32_t>&, bool& AResultat) {
    ++appels;
    AResultat = false;
  };
};

TEST_F(VerificationElevesEnCommun, ConflitsTrouvesPuisFenetreDeMiseEnConformite) {
  // Not managed by students: no defect, the check not run.
  t.p.Base->ParametresConfiguration->SetGestionParEleves(false);
  EXPECT_FALSE(VerifierBaseIHM(*t.p.Base, sansDefaut, GV_AvecArret, true));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(espion.Executions, 0);
  // Managed by students: the shared students of the overlapping parts are found.
  t.p.Base->ParametresConfiguration->SetGestionParEleves(true);
  EXPECT_TRUE(VerifierBaseIHM(*t.p.Base, sansDefaut, GV_AvecArret, true));
  EXPECT_TRUE(VerifierBaseIHM(*t.p.Base, sansDefaut, GV_AvecExtraction, false));
  EXPECT_EQ(espion.Executions, 0);
  // The repair runs the conformity window; its change counts as repaired.
  EXPECT_TRUE(VerifierBaseIHM(*t.p.Base, sansDefaut, GV_AvecReparation, true));
  EXPECT_EQ(espion.Executions, 1);
  EXPECT_EQ(appels, 4);
}

}  // namespace
}  // namespace korvo
