// The configuration tool's host window around a double of the tool's frame: the title from the parameters, an
// empty title, the window not shown when the frame says so, F5 and the close query reaching the frame, the frame
// filling the client area, and the screenshot of the host window.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <cstdlib>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/FicheConfigAdminWindowsSkinnee.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/ImplMonsieurFiche.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "ProcessusEnfant.h"

namespace korvo {
namespace {

class TCadreConfigEssai : public QWidget, public ICadreConfigAdminWindows {
 public:
  explicit TCadreConfigEssai(QWidget* AOwner) : QWidget(AOwner) {
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(new QLabel(QStringLiteral("Réservations d'adresses, certificats et services"), this));
    Saisie = new QLineEdit(this);
    disposition->addWidget(Saisie);
    disposition->addStretch();
  }
  bool Initialiser(const TypeParamCadreConfigAdminWindows& AParametres) override {
    Parametres = AParametres;
    return Reponse;
  }
  void ToucheRelachee(int ATouche) override { Touches.push_back(ATouche); }
  bool PeutFermer() override { return Fermable; }

  TypeParamCadreConfigAdminWindows Parametres;
  bool Reponse = true;
  bool Fermable = true;
  std::vector<int> Touches;
  QLineEdit* Saisie = nullptr;
};

class FicheConfigAdmin : public essai::TEssaiQt {
 protected:
  TFabriqueCadreConfigAdminWindows Fabrique(bool AReponse) {
    return [this, AReponse](QWidget* AOwner) {
      cadre = new TCadreConfigEssai(AOwner);
      cadre->Reponse = AReponse;
      return cadre;
    };
  }
  TCadreConfigEssai* cadre = nullptr;
};

TEST_F(FicheConfigAdmin, TitreEtInitialisationDuCadre) {
  TFicheConfigAdminWindowsSkinnee fiche(nullptr, Fabrique(true));
  ASSERT_EQ(fiche.Cadre(), cadre);
  EXPECT_TRUE(fiche.Resizeable());
  EXPECT_EQ(fiche.minimumSize(), QSize(900, 400));
  EXPECT_TRUE(fiche.Initialiser({"Configuration de Windows", 3, false}));
  EXPECT_EQ(fiche.Caption(), QStringLiteral("Configuration de Windows"));
  EXPECT_EQ(cadre->Parametres.Affichages, 3u);
  EXPECT_EQ(cadre->geometry(), fiche.contentsRect());
  EXPECT_TRUE(fiche.Initialiser({}));
  EXPECT_EQ(fiche.Caption(), QString());
}

TEST_F(FicheConfigAdmin, CadreRefusantNonAffiche) {
  bool montree = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (dynamic_cast<TFicheConfigAdminWindowsSkinnee*>(w) != nullptr && w->isVisible()) montree = true;
  });
  EXPECT_FALSE(AfficherConfigAdminWindows(nullptr, {"Outil", 0, false}, Fabrique(false)));
  QApplication::processEvents();
  EXPECT_FALSE(montree);
}

TEST_F(FicheConfigAdmin, F5EtFermetureVersLeCadre) {
  // Through the skin manager: the window takes skin data number 1.
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, static_cast<IGestionSkin*>(gestion.get()));
  bool skinUn = false;
  std::string capture;
  bool refusee = false;
  std::vector<int> touches;
  QTimer::singleShot(20, [&] {
    TFicheConfigAdminWindowsSkinnee* fiche = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<TFicheConfigAdminWindowsSkinnee*>(w); f != nullptr && f->isVisible()) fiche = f;
    ASSERT_NE(fiche, nullptr);
    skinUn = fiche->GetKvSkinData() == gestion->GetSkinData(1);
    QApplication::processEvents();
    capture = essai::EnregistrerCapture(*fiche, "fiche_config_admin");
    cadre->Saisie->setFocus();
    QTest::keyClick(cadre->Saisie, Qt::Key_F5);
    touches = cadre->Touches;
    cadre->Fermable = false;
    fiche->close();
    refusee = fiche->isVisible();
    cadre->Fermable = true;
    fiche->close();
  });
  EXPECT_TRUE(AfficherConfigAdminWindows(nullptr, {"Configuration de Windows", 0, false}, Fabrique(true)));
  EXPECT_FALSE(capture.empty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  EXPECT_TRUE(refusee);
  EXPECT_TRUE(skinUn);
  EXPECT_EQ(touches, std::vector<int>{kToucheRafraichirConfigAdmin});
}

// Run again in a process without QApplication: the sheet and the tool answer at once, nothing is shown.
TEST(SansAffichage, FicheEtOutilRepondentSansAttendre) {
  if (std::getenv("KORVO_ESSAI_SANS_AFFICHAGE") != nullptr) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_EQ(CreerRef<TMonsieurFiche>()->AfficherAide("AideServeurDonnees"), 0);
    bool fabriquee = false;
    EXPECT_FALSE(AfficherConfigAdminWindows(nullptr, {"Outil", 0, false}, [&](QWidget*) -> QWidget* {
      fabriquee = true;
      return nullptr;
    }));
    EXPECT_FALSE(fabriquee);
    return;
  }
  const pid_t enfant =
      tests::RelancerTest("SansAffichage.FicheEtOutilRepondentSansAttendre", "KORVO_ESSAI_SANS_AFFICHAGE=1");
  ASSERT_GT(enfant, 0);
  const tests::TFinEnfant fin = tests::AttendreEnfant(enfant);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  EXPECT_TRUE(WIFEXITED(fin.Statut) && WEXITSTATUS(fin.Statut) == 0);
}

}  // namespace
}  // namespace korvo
