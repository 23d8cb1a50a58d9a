// Owner-drawn check boxes and radio buttons: state cycles, events, automatic sizes, keys and accelerators, the
// painting geometry by pixel (mirrored right to left), transparency on a tab page, radio groups and selection by the
// focus, the skin's colours; screenshots of the three states, disabled, right to left and radio groups.
#include <gtest/gtest.h>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTabWidget>
#include <memory>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

class Cases : public essai::TEssaiQt {
 protected:
  static void Activer(QWidget& AFenetre) {
    AFenetre.show();
    QApplication::setActiveWindow(&AFenetre);
    QApplication::processEvents();
  }
};

QColor Gris(TColor(TJeuxCouleurs::*AChamp)) { return TKvbsSkinData::VersQColor(JeuCouleurs(kJeuCouleursGris).*AChamp); }

TEST_F(Cases, EtatsEtEvenements) {
  TKvSkinCheckBox c;
  int clics = 0;
  c.OnClick = [&](QWidget* AEmetteur) {
    EXPECT_EQ(AEmetteur, &c);
    ++clics;
  };
  c.SetAllowGrayed(true);
  const std::vector<TCheckBoxState> attendus = {TCheckBoxState::cbGrayed, TCheckBoxState::cbChecked,
                                                TCheckBoxState::cbUnchecked};
  for (size_t i = 0; i < attendus.size(); ++i) {
    essai::Cliquer(c);
    EXPECT_EQ(c.State(), attendus[i]) << i;
    EXPECT_EQ(c.Checked(), attendus[i] == TCheckBoxState::cbChecked);
  }
  EXPECT_EQ(clics, 3);
  c.SetAllowGrayed(false);
  essai::Cliquer(c);
  EXPECT_EQ(c.State(), TCheckBoxState::cbChecked);
  essai::Cliquer(c);
  EXPECT_EQ(c.State(), TCheckBoxState::cbUnchecked);
  clics = 0;
  // Checked on a grey box checks it and fires once; False on an unchecked box does nothing.
  c.SetState(TCheckBoxState::cbGrayed);
  clics = 0;
  c.SetChecked(true);
  EXPECT_EQ(c.State(), TCheckBoxState::cbChecked);
  EXPECT_EQ(clics, 1);
  c.SetChecked(false);
  c.SetChecked(false);
  EXPECT_EQ(clics, 2);
  c.SetCheckedSansEvenement(true);
  EXPECT_TRUE(c.Checked());
  EXPECT_EQ(clics, 2);
  // Loading a form with Checked True fires nothing.
  TKvSkinCheckBox chargee;
  int clicsChargee = 0;
  chargee.OnClick = [&](QWidget*) { ++clicsChargee; };
  chargee.SetEnChargement(true);
  chargee.SetChecked(true);
  chargee.Loaded();
  EXPECT_TRUE(chargee.Checked());
  EXPECT_EQ(clicsChargee, 0);
  // A press released outside does not click.
  essai::Appuyer(c);
  EXPECT_TRUE(c.SourisEnfoncee());
  essai::Relacher(c, {300, 300});
  EXPECT_FALSE(c.SourisEnfoncee());
  EXPECT_TRUE(c.Checked());
  // A disabled box does not change.
  c.setEnabled(false);
  essai::Cliquer(c);
  EXPECT_TRUE(c.Checked());
}

TEST_F(Cases, ClavierEtRaccourci) {
  QWidget fiche;
  auto* c = new TKvSkinCheckBox(&fiche);
  auto* edition = new QLineEdit(&fiche);
  edition->move(0, 30);
  c->SetCaption("&Oui");
  Activer(fiche);
  c->setFocus();
  ASSERT_TRUE(c->hasFocus());
  essai::Touche(*c, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_TRUE(c->Checked());
  essai::Touche(*c, QEvent::KeyRelease, Qt::Key_Return);
  EXPECT_FALSE(c->Checked());
  // Space on the focused box once disabled does nothing.
  c->setEnabled(false);
  essai::Touche(*c, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(c->Checked());
  c->setEnabled(true);
  // The caption's accelerator focuses and clicks.
  edition->setFocus();
  QShortcutEvent raccourci(QKeySequence(Qt::ALT | Qt::Key_O), 0);
  QCoreApplication::sendEvent(c, &raccourci);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(fiche.focusWidget(), c);
  fiche.hide();
}

TEST_F(Cases, TaillesEtGeometrie) {
  TKvSkinCheckBox vide, nulle, texte;
  nulle.SetCaption("&");  // not empty, of zero width
  vide.SetCaption("x");
  vide.SetCaption("");
  const int h = QFontMetrics(texte.font()).height();
  EXPECT_EQ(nulle.width(), 25);
  EXPECT_EQ(vide.width(), 13);
  EXPECT_EQ(nulle.height(), std::max(11, h + 2) + 4);
  EXPECT_EQ(vide.RectangleFocus().Right, nulle.RectangleFocus().Right - 12 + 6);
  texte.SetCaption("Oui");
  EXPECT_EQ(texte.width(), QFontMetrics(texte.font()).horizontalAdvance("Oui") + 25);
  // A font change sizes again; without AutoSize nothing moves.
  QFont grande = texte.font();
  grande.setPointSize(16);
  texte.setFont(grande);
  EXPECT_EQ(texte.height(), QFontMetrics(grande).height() + 2 + 4);
  texte.SetAutoSize(false);
  texte.SetCaption("Oui mais non");
  EXPECT_EQ(texte.width(), QFontMetrics(grande).horizontalAdvance("Oui") + 25);

  // The box, inside and mark by pixel, both reading directions.
  for (bool rtl : {false, true}) {
    QWidget fond;
    fond.setAutoFillBackground(true);
    QPalette p = fond.palette();
    p.setColor(QPalette::Window, QColor(240, 240, 240));
    fond.setPalette(p);
    auto* c = new TKvSkinCheckBox(&fond);
    c->SetCaption("Cochée");
    c->SetChecked(true);
    if (rtl) c->setLayoutDirection(Qt::RightToLeft);
    const QImage image = c->grab().toImage();
    const int y = (QFontMetrics(c->font()).height() + 6 - 11) / 2;
    const int w = c->width();
    const int gauche = rtl ? w - 12 : 1;
    EXPECT_EQ(c->Geometrie().Cadre, (TRectControle{gauche, y, gauche + 11, y + 11}));
    EXPECT_EQ(image.pixelColor(gauche, y), Gris(&TJeuxCouleurs::CouleurMoyen1));
    EXPECT_EQ(image.pixelColor(gauche + 10, y + 10), Gris(&TJeuxCouleurs::CouleurMoyen1));
    EXPECT_EQ(image.pixelColor(gauche + 1, y + 1), QColor(Qt::white));
    const int marque = rtl ? w - 10 : 3;
    for (int dx = 0; dx < 7; ++dx) {
      EXPECT_EQ(image.pixelColor(marque + dx, y + 2), Gris(&TJeuxCouleurs::CouleurFoncee)) << dx;
      EXPECT_EQ(image.pixelColor(marque + dx, y + 8), Gris(&TJeuxCouleurs::CouleurFoncee)) << dx;
    }
    EXPECT_EQ(image.pixelColor(marque - 1, y + 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(marque + 7, y + 2), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(marque, y + 9), QColor(Qt::white));
    // The background outside the box is the parent's colour.
    EXPECT_EQ(image.pixelColor(rtl ? 0 : w - 1, 0), QColor(240, 240, 240));
  }
}

// A page that paints red on its left half and blue on its right.
class TPageRayee : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, width() / 2, height(), Qt::red);
    p.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
  }
};

TEST_F(Cases, TransparenceSurOngletEtCaptures) {
  QTabWidget onglets;
  onglets.resize(300, 200);
  auto* page = new TPageRayee;
  onglets.addTab(page, "Page");
  page->resize(280, 160);
  auto* transparente = new TKvSkinCheckBox(page);
  transparente->SetCaption("Transparente");
  transparente->SetTransparent(true);
  transparente->move(100, 10);
  auto* opaque = new TKvSkinCheckBox(page);
  opaque->SetCaption("Opaque");
  opaque->move(100, 40);
  opaque->SetColor(QColor(0, 200, 0));
  onglets.show();
  QApplication::processEvents();
  const QImage t = transparente->grab().toImage();
  const int milieu = page->width() / 2 - transparente->x();
  EXPECT_EQ(t.pixelColor(milieu - 2, 0), QColor(Qt::red));
  EXPECT_EQ(t.pixelColor(milieu + 2, 0), QColor(Qt::blue));
  EXPECT_EQ(opaque->grab().toImage().pixelColor(milieu + 2, 0), QColor(0, 200, 0));
  essai::EnregistrerCapture(onglets, "transparence_onglet");
  onglets.hide();

  // Three states, disabled, right to left, a skinned box.
  QWidget fiche;
  fiche.resize(240, 170);
  fiche.setAutoFillBackground(true);
  TGestionnaireInvocateursMultiples invocateurs;
  const std::unique_ptr<TKvbsSkinData> skin = CreerRef<TGestionSkinOutils>(&invocateurs)->CreerSkinData();
  skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  struct Ligne {
    const char* legende;
    TCheckBoxState etat;
    bool actif, rtl, skinne;
  };
  const std::vector<Ligne> lignes = {
      {"Non cochée", TCheckBoxState::cbUnchecked, true, false, false},
      {"Cochée", TCheckBoxState::cbChecked, true, false, false},
      {"Grisée", TCheckBoxState::cbGrayed, true, false, false},
      {"Inactive cochée", TCheckBoxState::cbChecked, false, false, false},
      {"Droite à gauche", TCheckBoxState::cbChecked, true, true, false},
      {"Skinnée", TCheckBoxState::cbChecked, true, false, true},
      {"Skinnée grisée", TCheckBoxState::cbGrayed, true, false, true},
  };
  int y = 4;
  TKvSkinCheckBox* grisee = nullptr;
  for (const Ligne& l : lignes) {
    auto* c = new TKvSkinCheckBox(&fiche);
    c->SetCaption(l.legende);
    c->SetState(l.etat);
    c->setEnabled(l.actif);
    if (l.rtl) {
      c->setLayoutDirection(Qt::RightToLeft);
      c->resize(150, c->height());
    }
    if (l.skinne) c->SetKvSkinData(skin.get());
    c->move(4, y);
    y += 22;
    if (l.etat == TCheckBoxState::cbGrayed && !grisee) grisee = c;
    if (l.skinne) EXPECT_EQ(c->CouleurMarque(), TKvbsSkinData::VersQColor(skin->SkinJeuxCouleurs().CouleurFoncee));
  }
  // The grey mark is hatched: some of its pixels are the mark's colour, some the box's.
  const QImage g = grisee->grab().toImage();
  const TRectControle m = grisee->Geometrie().Marque;
  int encre = 0, blanc = 0;
  for (int x = m.Left; x < m.Right; ++x)
    for (int yy = m.Top; yy < m.Bottom; ++yy) {
      encre += g.pixelColor(x, yy) == Gris(&TJeuxCouleurs::CouleurFoncee);
      blanc += g.pixelColor(x, yy) == QColor(Qt::white);
    }
  EXPECT_GT(encre, 10);
  EXPECT_GT(blanc, 10);
  essai::EnregistrerCapture(fiche, "cases");
}

TEST_F(Cases, BoutonsRadio) {
  QWidget fiche;
  fiche.resize(260, 170);
  auto* edition = new QLineEdit(&fiche);
  edition->move(130, 4);
  std::vector<TKvSkinRadioButton*> radios;
  int clics = 0;
  for (int i = 0; i < 5; ++i) {
    auto* r = new TKvSkinRadioButton(&fiche);
    r->SetGroupeIndex(i < 3 ? 1 : 2);
    r->SetCaption(QString("Choix %1").arg(i + 1));
    r->move(4, 4 + 22 * i);
    r->OnClick = [&](QWidget*) { ++clics; };
    radios.push_back(r);
  }
  radios[0]->SetChecked(true);
  radios[3]->SetChecked(true);
  EXPECT_EQ(clics, 2);
  radios[1]->SetChecked(true);
  EXPECT_FALSE(radios[0]->Checked());
  EXPECT_FALSE(radios[2]->Checked());
  EXPECT_TRUE(radios[3]->Checked());
  EXPECT_EQ(radios[1]->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(radios[0]->focusPolicy(), Qt::ClickFocus);
  EXPECT_EQ(clics, 3);
  // A click on the checked button: still checked, no second event.
  essai::Cliquer(*radios[1]);
  EXPECT_TRUE(radios[1]->Checked());
  EXPECT_EQ(clics, 3);
  // Tab from the edit into a button checks it; Space does not toggle.
  Activer(fiche);
  edition->setFocus();
  radios[4]->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(radios[4]->Checked());
  EXPECT_FALSE(radios[3]->Checked());
  EXPECT_EQ(clics, 4);
  essai::Touche(*radios[4], QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_TRUE(radios[4]->Checked());
  // From another radio button the focus checks nothing.
  radios[3]->setFocus(Qt::TabFocusReason);
  EXPECT_FALSE(radios[3]->Checked());
  // AutoSize: text width + 23, kept on a resize (Qt sends it to shown widgets).
  TKvSkinRadioButton oui(&fiche);
  oui.move(130, 100);
  oui.show();
  oui.SetCaption("Oui");
  EXPECT_EQ(oui.width(), QFontMetrics(oui.font()).horizontalAdvance("Oui") + 23);
  oui.resize(200, 40);
  EXPECT_EQ(oui.width(), QFontMetrics(oui.font()).horizontalAdvance("Oui") + 23);
  // The dot by pixel, in the mark colour.
  const QImage image = radios[1]->grab().toImage();
  const TRectControle point = radios[1]->Geometrie().Point;
  EXPECT_EQ(image.pixelColor((point.Left + point.Right) / 2, (point.Top + point.Bottom) / 2),
            Gris(&TJeuxCouleurs::CouleurFoncee));
  const QImage vide = radios[0]->grab().toImage();
  EXPECT_EQ(vide.pixelColor((point.Left + point.Right) / 2, (point.Top + point.Bottom) / 2), QColor(Qt::white));
  auto* inactif = new TKvSkinRadioButton(&fiche);
  inactif->SetCaption("Inactif");
  inactif->SetChecked(true);
  inactif->setEnabled(false);
  inactif->move(130, 40);
  auto* rtl = new TKvSkinRadioButton(&fiche);
  rtl->SetCaption("Droite à gauche");
  rtl->setLayoutDirection(Qt::RightToLeft);
  rtl->SetGroupeIndex(3);
  rtl->SetChecked(true);
  rtl->move(130, 62);
  inactif->show();
  rtl->show();
  essai::EnregistrerCapture(fiche, "radios");
  fiche.hide();
}

}  // namespace
}  // namespace korvo
