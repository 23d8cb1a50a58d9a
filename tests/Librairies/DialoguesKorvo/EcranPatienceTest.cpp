// The trace window: "&Fermer" at once and the height without the button panel when not interruptible, the width
// from a long text line, the reverse order with "Fin de traitement" first, the end of TerminerTraitement by the
// button or by hiding, the other windows disabled while shown; the screenshot of the finished window.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvEcranPatience.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {
namespace {

class EcranPatience : public essai::TEssaiQt {};

TEST_F(EcranPatience, NonInterruptibleAvecTrace) {
  std::unique_ptr<TFichePatience> f(
      CreerFichePatience(nullptr, "Import", "Import des élèves", false, false, true, false));
  EXPECT_EQ(f->BtnInterrompre()->Caption(), QStringLiteral("&Fermer"));
  EXPECT_TRUE(f->Termine());
  f->show();
  EXPECT_EQ(f->ClientHeight(), 300 + 51);
  EXPECT_EQ(f->ClientWidth(), 590);
  EXPECT_TRUE(f->PanelBouton()->isVisible());
  EXPECT_FALSE(f->PanelGauge()->isVisible());
}

TEST_F(EcranPatience, LargeurDuTexteEtJauge) {
  // A text line wider than 590 pixels: its width plus twice the border plus 10.
  const std::string texte(90, 'W');
  std::unique_ptr<TFichePatience> f(CreerFichePatience(nullptr, "Import", texte, true, true, false, false));
  const int largeur = QFontMetrics(f->PanelTexte()->font()).horizontalAdvance(QString::fromStdString(texte));
  ASSERT_GT(largeur, 590);
  f->show();
  EXPECT_EQ(f->ClientWidth(), largeur + 30);
  EXPECT_EQ(f->ClientHeight(), 45 + 44 + 51);
  EXPECT_EQ(f->BtnInterrompre()->Caption(), QStringLiteral("&Interrompre"));
  EXPECT_FALSE(f->Interrompu());
  f->BtnInterrompre()->ExecuterClic();
  EXPECT_TRUE(f->Interrompu());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(EcranPatience, OrdreInverseEtFinParLeBouton) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  QWidget autre;
  autre.show();
  std::unique_ptr<TFichePatience> f(
      CreerFichePatience(skin.get(), "Vérification", "Vérification de la base", false, true, true, true));
  f->show();
  EXPECT_FALSE(autre.isEnabled());
  f->AjouterTrace("Table des cours : correcte\r\n");
  f->AjouterTrace("Table des salles : 2 erreurs réparées\r\n");
  QMetaObject::invokeMethod(
      f.get(),
      [&] {
        essai::EnregistrerCapture(*f, "trace_terminee");
        f->BtnInterrompre()->ExecuterClic();
      },
      Qt::QueuedConnection);
  f->TerminerTraitement();
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(autre.isEnabled());
  const QStringList lignes = f->Memo1()->toPlainText().split('\n');
  ASSERT_GE(lignes.size(), 3);
  EXPECT_EQ(lignes[0], QStringLiteral("Fin de traitement"));
  EXPECT_EQ(lignes[1], QStringLiteral("Table des salles : 2 erreurs réparées"));
  // Hiding also ends the wait.
  f->show();
  QMetaObject::invokeMethod(
      f.get(), [&] { f->hide(); }, Qt::QueuedConnection);
  f->TerminerTraitement();
  EXPECT_TRUE(f->Interrompu());
}

}  // namespace
}  // namespace korvo
