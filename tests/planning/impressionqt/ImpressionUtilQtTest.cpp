// The font saver and the silent setters of the check boxes, radio buttons and memos; the debug trace's outline.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "ApplicationQtEssai.h"
#include "CanvasEssai.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinMemo.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "planning/impressionqt/ImpressionDebug.h"
#include "planning/impressionqt/ImpressionUtilQt.h"

namespace korvo {
namespace {

class ImpressionUtilQt : public essai::TEssaiQt {};

TEST_F(ImpressionUtilQt, FontSauvegardeRestaureHauteurEtCouleur) {
  essai::TCanvasMesureFixe c;
  c.CouleurPolice = 0xFF;
  {
    const TFontSauvegarde sauvegarde(c);
    c.SetHauteurPolice(-7);
    c.CouleurPolice = 0xFF00;
    c.OrientationPolice = 900;
  }
  EXPECT_EQ(c.HauteurPolice(), -20);
  EXPECT_EQ(c.CouleurPolice, 0xFF);
  EXPECT_EQ(c.OrientationPolice, 0);
}

TEST_F(ImpressionUtilQt, SettersSansEvenement) {
  int clics = 0;
  TKvSkinCheckBox caseACocher;
  caseACocher.OnClick = [&clics](QWidget*) { ++clics; };
  SetStateSansEvenement(caseACocher, true);
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(EstCoche(caseACocher));
  caseACocher.SetAllowGrayed(true);
  // Set with its events, the grey state clicks once.
  caseACocher.SetState(TCheckBoxState::cbGrayed);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(EstCoche(caseACocher));
  SetStateSansEvenement(caseACocher, false);
  EXPECT_FALSE(EstCoche(caseACocher));
  EXPECT_EQ(clics, 1);
  ASSERT_TRUE(caseACocher.OnClick);
  caseACocher.OnClick(nullptr);
  EXPECT_EQ(clics, 2);

  TKvSkinRadioButton bouton;
  bouton.OnClick = [&clics](QWidget*) { ++clics; };
  SetCheckedSansEvenement(bouton, true);
  EXPECT_TRUE(bouton.Checked());
  EXPECT_EQ(clics, 2);
  EXPECT_TRUE(bouton.OnClick);

  TKvSkinMemo memo;
  int changements = 0;
  QObject::connect(&memo, &QPlainTextEdit::textChanged, [&changements] { ++changements; });
  SetLignesSansEvenement(memo, {"A", "B"});
  EXPECT_EQ(memo.toPlainText(), "A\nB");
  SetTexteSansEvenement(memo, "C");
  EXPECT_EQ(memo.toPlainText(), "C");
  EXPECT_EQ(changements, 0);
  memo.appendPlainText("D");
  EXPECT_EQ(changements, 1);
}

TEST_F(ImpressionUtilQt, TraceDebug) {
  essai::TCanvasMesureFixe c;
  c.CouleurCrayon = 0x123456;
  TTraceDebug::TraceZone(c, {0, 0, 200, 100}, "Zone", 0xFF);
  ASSERT_EQ(c.Traits.size(), 1u);
  EXPECT_EQ(c.Traits[0].size(), 5u);
  ASSERT_EQ(c.Textes.size(), 1u);
  EXPECT_EQ(c.Textes[0].Texte, "Zone");
  EXPECT_EQ(c.CouleurCrayon, 0x123456);
  EXPECT_EQ(c.StyleCrayon, Qt::SolidLine);
  EXPECT_EQ(c.HauteurPolice(), -20);
  c.Textes.clear();
  TTraceDebug::TraceTrait(c, 0, 50, 200, 50, 0xFF, "Trait", true);
  ASSERT_EQ(c.Textes.size(), 1u);
  EXPECT_GE(c.Textes[0].Y, 50);
  TracerRectangleDebug(c, 0, 0, 10, 10, 0xFF00);
  EXPECT_EQ(c.Traits.size(), 3u);
  EXPECT_EQ(c.StyleCrayon, Qt::SolidLine);
}

}  // namespace
}  // namespace korvo
