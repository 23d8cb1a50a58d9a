// The controller administration form offscreen on the user base fixture: the four displays and their frames, a
// change of another administrator refreshing the shown frame without closing it, a change of display refused while
// an entry cannot end, and no event reaching anything once the form is gone; screenshots of the four displays.
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"

#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <memory>
#include <string>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "DroitsProfilEssai.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/KvClient.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrListeServeursPlanning.h"
#include "ServeurGraphique/Ecrans/EcrListeUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrListesAffectationUtilisateurs.h"
#include "ServeurGraphique/Ecrans/EcrProfilsUtilisateurs.h"
#include "UtilisateurConnecteEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "serveur/FenetresProcessus.h"

namespace korvo::tests {
namespace {

class AdministrationControleur : public DroitsProfil {
 protected:
  static void SetUpTestSuite() { essai::ApplicationQtEssai(); }
  AdministrationControleur() {
    base.Serveurs()->SetMonoServeur(false);
    connecte->Numero = base.Utilisateurs()->NumeroSuperviseur();
    fiche = std::make_unique<TFicheAdministrationControleur>(&evenements, connecte.get());
    fiche->show();
    fiche->Demarrer();
    QApplication::processEvents();
  }
  ~AdministrationControleur() override { TRegistreFenetres::SetTerminerSaisieEnCours(nullptr); }
  void BaseChangee() {
    InvocateurEvenement<TEvenementChangementBaseUtilisateurs>(evenements)->Invoquer({nullptr, 2, 1});
  }

  TPileMessagesEssai pile;
  TGestionnaireInvocateursMultiples evenements;
  TRef<TUtilisateurConnecteEssai> connecte = CreerRef<TUtilisateurConnecteEssai>();
  std::unique_ptr<TFicheAdministrationControleur> fiche;
};

TEST_F(AdministrationControleur, QuatreAffichagesEtLeursFrames) {
  ASSERT_NE(dynamic_cast<TFrameListeServeursPlanning*>(fiche->FrameCourante()), nullptr);
  essai::EnregistrerCapture(*fiche, "administration_plannings");
  const struct {
    const char* adresse;
    const char* capture;
  } cas[] = {{"UTLS.LST_UTIL", "administration_utilisateurs"},
             {"UTLS.LST_PRF_UTIL", "administration_profils"},
             {"UTLS.AFF_UTL", "administration_affectations"}};
  for (const auto& c : cas) {
    ASSERT_TRUE(fiche->AllerA(c.adresse)) << c.adresse;
    QApplication::processEvents();
    ASSERT_NE(fiche->FrameCourante(), nullptr) << c.adresse;
    EXPECT_EQ(fiche->FrameCourante()->parentWidget(), fiche->PanelContenu());
    essai::EnregistrerCapture(*fiche, c.capture);
  }
  EXPECT_NE(dynamic_cast<TFicheListesAffectationUtilisateurs*>(fiche->FrameCourante()), nullptr);
  ASSERT_TRUE(fiche->AllerA("UTLS.LST_PRF_UTIL"));
  EXPECT_NE(dynamic_cast<TFicheProfilsUtilisateurs*>(fiche->FrameCourante()), nullptr);
}

TEST_F(AdministrationControleur, ChangementDistantEtSaisieEnCours) {
  ASSERT_TRUE(fiche->AllerA("UTLS.LST_UTIL"));
  auto* liste = dynamic_cast<TFicheListeUtilisateurs*>(fiche->FrameCourante());
  ASSERT_NE(liste, nullptr);
  // Another administrator adds a user: the broadcast refreshes the same frame.
  const uint32_t nouveau = Utilisateur(0);
  EXPECT_EQ(liste->LigneGrille(nouveau), -1);
  BaseChangee();
  EXPECT_EQ(fiche->FrameCourante(), liste);
  EXPECT_GE(liste->LigneGrille(nouveau), 2);
  // An entry that cannot end keeps the display; once it can, the change goes through.
  TRegistreFenetres::SetTerminerSaisieEnCours([](bool) { return true; });
  EXPECT_FALSE(fiche->AllerA("PLANGS"));
  EXPECT_EQ(fiche->FrameCourante(), liste);
  TRegistreFenetres::SetTerminerSaisieEnCours([](bool) { return false; });
  EXPECT_TRUE(fiche->AllerA("PLANGS"));
  EXPECT_NE(dynamic_cast<TFrameListeServeursPlanning*>(fiche->FrameCourante()), nullptr);
  // Gone: later events reach nothing.
  fiche.reset();
  BaseChangee();
  SUCCEED();
}

}  // namespace
}  // namespace korvo::tests
