// The form "Poser une question au service d'assistance" offscreen: the checks of "Envoyer" (message and focus), the
// missing base first and the fixed base that closes anyway, the telephone typed in the mask, the fields written back,
// the modes' panels; screenshots of both modes.
#include "CommunProduits/CommunProduitsEcrans/FicheCourrierAssistance.h"

#include <QtGui/QClipboard>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "CommunProduits/CommunProduitsEcrans/KvClipboard.h"
#include "DossierTemporaire.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

class FicheCourrierAssistance : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    ::setenv("TMPDIR", FDossier.Chemin().c_str(), 1);
    FCourrier = std::make_unique<TCourrierAssistanceZK>();
    FCourrier->Init();
    FCourrier->FInformationClient.NumeroClient = "4242";
    FCourrier->FEMailContact = "assistance@exemple.fr";
  }
  void TearDown() override {
    FCourrier.reset();
    ::unsetenv("TMPDIR");
  }
  void Ouvrir(TFicheEnvoiCourrierAssistance& f, int32_t mode) {
    f.AssocierCourrier(FCourrier.get(), mode);
    f.show();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
  }
  const std::vector<std::string>& Messages() const { return FMessages.Messages->Messages; }

  tests::DossierTemporaire FDossier;
  tests::TPileMessagesEssai FMessages;
  std::unique_ptr<TCourrierAssistanceZK> FCourrier;
};

TEST_F(FicheCourrierAssistance, ChampsObligatoiresEtFocus) {
  TFicheEnvoiCourrierAssistance f;
  Ouvrir(f, 0);
  EXPECT_EQ(f.LibelleNomExpediteur()->text().toStdString(),
            "Nom de l'expéditeur (Réf. client : 4242) : <font color=\"red\">*</font>");
  // Empty description and base name: refused, the focus in the description.
  f.Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
  QApplication::processEvents();
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Un des champs obligatoires n'est pas rempli."}));
  EXPECT_EQ(FMessages.Messages->Titres.back(), "Envoi impossible !");
  EXPECT_EQ(f.focusWidget(), f.MemoDescription());
  // Then the sender, the telephone, the recipient in turn.
  f.MemoDescription()->setPlainText("La base ne s'ouvre plus.");
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditNomExpediteur());
  f.EditNomExpediteur()->setText("Mme Durand");
  EXPECT_EQ(FCourrier->FNomExpediteur, "Mme Durand");
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditTelephone());
  // Ten digits typed into the mask: stored without blanks.
  f.EditTelephone()->setFocus();
  f.EditTelephone()->home(false);
  QTest::keyClicks(f.EditTelephone(), "0123456789");
  f.SortieTelephone();
  EXPECT_EQ(FCourrier->Telephone(), "0123456789");
  EXPECT_EQ(FCourrier->TelephonePourCourrier(), "01 23 45 67 89 ");
  f.EditEmailDest()->clear();
  EXPECT_FALSE(f.VerifierAvantEnvoi());
  EXPECT_EQ(f.focusWidget(), f.EditEmailDest());
  f.EditEmailDest()->setText("assistance@exemple.fr");
  f.ChoixStandard()->SetChecked(true);
  EXPECT_FALSE(FCourrier->FTelephoneDirect);
  EXPECT_TRUE(f.VerifierAvantEnvoi());
  EXPECT_EQ(FCourrier->FDescription, (std::vector<std::string>{"La base ne s'ouvre plus."}));
  essai::EnregistrerCapture(f, "mode_0");
}

TEST_F(FicheCourrierAssistance, BaseAbsenteDAbord) {
  FCourrier->FNomBase = (FDossier / "absente.zek").string();
  {
    TFicheEnvoiCourrierAssistance f;
    Ouvrir(f, 0);
    EXPECT_FALSE(f.CBAvecBase()->isEnabled());
    EXPECT_FALSE(f.VerifierAvantEnvoi());
    EXPECT_EQ(Messages().back(), "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
    EXPECT_EQ(f.focusWidget(), f.EditNomFichier());
    // A name typed for a missing file is refused on leaving, the focus kept.
    f.EditNomFichier()->setText(QString::fromStdString((FDossier / "autre.zek").string()));
    EXPECT_FALSE(f.SortieNomFichier());
    EXPECT_EQ(Messages().back(), "Vérifier le nom et le chemin d'accès de la base.");
    EXPECT_EQ(FMessages.Messages->Titres.back(), "Base de données inexistante !");
  }
  // The base fixed (mode bit 0): the form closes anyway; the capture panel with bit 1.
  TFicheEnvoiCourrierAssistance f;
  FCourrier->FCaptureEcran = {1, 2, 3};
  Ouvrir(f, 3);
  EXPECT_TRUE(f.VerifierAvantEnvoi());
  EXPECT_EQ(Messages().back(), "La base de données n'existe pas ou le chemin d'accès n'est pas correct.");
  EXPECT_FALSE(f.BtnParcourir()->isVisible());
  EXPECT_FALSE(f.EditNomFichier()->isEnabled());
  EXPECT_EQ(f.EditNomFichier()->text().toStdString(), "absente.zek");
  EXPECT_TRUE(f.PanneauCapture()->isVisible());
  EXPECT_TRUE(f.CBAvecCaptureEcran()->isEnabled());
  EXPECT_FALSE(FCourrier->FInclureCaptureEcran);
  f.CBAvecCaptureEcran()->SetChecked(true);
  EXPECT_TRUE(FCourrier->FInclureCaptureEcran);
  essai::EnregistrerCapture(f, "mode_3");
  // Without the file panel the form is shorter.
  const int hauteur = f.height();
  f.SetChoixFichierVisible(false);
  EXPECT_LT(f.height(), hauteur);
  EXPECT_FALSE(f.PanneauFichier()->isVisible());
}

TEST_F(FicheCourrierAssistance, PressePapiersEtCapture) {
  QGuiApplication::clipboard()->clear();
  EXPECT_TRUE(TKvClipboard::CreateGraphicFromClipboard().empty());
  EXPECT_FALSE(TKvClipboard::CopyGraphicToClipboard(QImage()));
  EXPECT_FALSE(TKvClipboard::CaptureEcranForm(nullptr));
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(TKvClipboard::CopyGraphicToClipboard(image));
  const std::vector<uint8_t> png = TKvClipboard::CreateGraphicFromClipboard();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 4), (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  // Registered, the clipboard's image is the request's capture at Init.
  EnregistrerDemandeCourrierAssistance();
  FCourrier->Init();
  EXPECT_EQ(FCourrier->FCaptureEcran, png);
  // A grab of a form: the clipboard then holds it when the display server allows the grab.
  TFicheEnvoiCourrierAssistance f;
  Ouvrir(f, 2);
  if (TKvClipboard::CaptureEcranForm(&f)) EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
  DefinirSourceCaptureEcran(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeCourrierAssistance::IID);
}

}  // namespace
}  // namespace korvo
