// The speed button: state images cut from the glyph (embossed when disabled with a single image), the shared image
// lists, the glyph and caption layout as a table, the toggle group, the dialog keys, the action's glyph, text and
// trigger, the caption's accelerator, the window told of a Default change, the images made again when the system
// colours change, and a screenshot of the four states and of the alignments.
#include <gtest/gtest.h>

#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/TypesListe.h"
#include "Librairies/ComposantsTransitoires/VeskSpeedButton.h"

namespace korvo {
namespace {

class BoutonRapide : public essai::TEssaiQt {};

// N squares of AHauteur side by side, each a filled disc of its colour on the transparent olive.
QImage Glyphe(int AHauteur, std::initializer_list<QColor> ACouleurs) {
  QImage image(AHauteur * static_cast<int>(ACouleurs.size()), AHauteur, QImage::Format_RGB32);
  image.fill(QColor(128, 128, 0));
  QPainter p(&image);
  int x = 0;
  for (const QColor& c : ACouleurs) {
    p.setBrush(c);
    p.setPen(c);
    p.drawEllipse(QRect(x + 2, 2, AHauteur - 5, AHauteur - 5));
    x += AHauteur;
  }
  return image;
}

TEST_F(BoutonRapide, NombreDImagesEtEtats) {
  EXPECT_EQ(NombreGlyphesImage(64, 16), 4);
  EXPECT_EQ(NombreGlyphesImage(40, 16), 1);
  EXPECT_EQ(NombreGlyphesImage(80, 16), 1);
  EXPECT_EQ(NombreGlyphesImage(16, 16), 1);
  TVeskSpeedButton b;
  b.SetGlyph(Glyphe(16, {Qt::black, Qt::red, Qt::green, Qt::blue}));
  EXPECT_EQ(b.NumGlyphs(), 4);
  TButtonGlyph& g = b.GlypheBouton();
  EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsDisabled).pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsDown).pixelColor(8, 8), QColor(Qt::green));
  EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsExclusive).pixelColor(8, 8), QColor(Qt::blue));
  // The transparent colour is drawn as nothing.
  EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsUp).pixelColor(0, 0).alpha(), 0);
  // One image: disabled embossed (shadow over the button face), down and exclusive the first image.
  b.SetGlyph(Glyphe(16, {Qt::black}));
  EXPECT_EQ(b.NumGlyphs(), 1);
  const QImage grise = g.ImageEtat(TVeskButtonState::bsDisabled);
  EXPECT_EQ(grise.pixelColor(8, 8), CouleurQt(clBtnShadow));
  EXPECT_EQ(grise.pixelColor(0, 0), CouleurQt(clBtnFace));
  int clairs = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) clairs += grise.pixelColor(x, y) == CouleurQt(clBtnHighlight) ? 1 : 0;
  EXPECT_GT(clairs, 0);  // the light copy, offset by a pixel
  EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsDown).pixelColor(8, 8), QColor(Qt::black));
  // NumGlyphs capped at 4, 0 ignored.
  b.SetNumGlyphs(0);
  EXPECT_EQ(b.NumGlyphs(), 1);
  b.SetNumGlyphs(7);
  EXPECT_EQ(b.NumGlyphs(), 4);
}

TEST_F(BoutonRapide, ListesDImagesPartagees) {
  {
    TVeskSpeedButton a, b, c;
    a.SetGlyph(Glyphe(16, {Qt::black}));
    b.SetGlyph(Glyphe(16, {Qt::red}));
    c.SetGlyph(Glyphe(20, {Qt::red}));
    a.GlypheBouton().ImageEtat(TVeskButtonState::bsUp);
    b.GlypheBouton().ImageEtat(TVeskButtonState::bsUp);
    c.GlypheBouton().ImageEtat(TVeskButtonState::bsUp);
    ASSERT_NE(a.GlypheBouton().Liste(), nullptr);
    EXPECT_EQ(a.GlypheBouton().Liste(), b.GlypheBouton().Liste());
    EXPECT_NE(a.GlypheBouton().Liste(), c.GlypheBouton().Liste());
    EXPECT_EQ(a.GlypheBouton().Liste()->NombreUtilises(), 2);
    // A freed slot is reused.
    const int32_t libre = a.GlypheBouton().IndexEtat(TVeskButtonState::bsUp);
    a.SetGlyph(Glyphe(16, {Qt::green}));
    b.GlypheBouton().ImageEtat(TVeskButtonState::bsDown);
    EXPECT_EQ(b.GlypheBouton().IndexEtat(TVeskButtonState::bsDown), libre);
    EXPECT_EQ(TVeskSpeedButton::NombreBoutons(), 3);
  }
  // Freed with the last glyph.
  EXPECT_EQ(TGlyphCache::Instance(), nullptr);
  EXPECT_EQ(TVeskSpeedButton::NombreBoutons(), 0);
}

TEST_F(BoutonRapide, DispositionEnTable) {
  using L = TVeskButtonLayout;
  using A = TVeskButtonAlign;
  struct Cas {
    const char* nom;
    L layout;
    A glyphe, texte;
    int32_t espace, margeGlypheH, margeTexteH;
    bool rtl;
    TDispositionBouton attendu;
  };
  const Cas cas[] = {
      {"centre, espace 4", L::blGlyphLeft, A::baCenter, A::baCenter, 4, -1, -1, false, {25, 12, 45, 15, 75, 25}},
      {"centre, espace -1", L::blGlyphLeft, A::baCenter, A::baCenter, -1, -1, -1, false, {18, 12, 34, 15, 64, 25}},
      {"glyphe à droite", L::blGlyphRight, A::baCenter, A::baCenter, 4, -1, -1, false, {59, 12, 25, 15, 55, 25}},
      {"droite à gauche", L::blGlyphLeft, A::baCenter, A::baCenter, 4, -1, -1, true, {59, 12, 25, 15, 55, 25}},
      {"bloc à gauche", L::blGlyphLeft, A::baLeft, A::baLeft, 4, 2, 6, false, {2, 12, 22, 15, 52, 25}},
      {"bloc à droite", L::blGlyphLeft, A::baRight, A::baRight, 4, 2, 6, false, {44, 12, 64, 15, 94, 25}},
      {"glyphe gauche, texte droite", L::blGlyphLeft, A::baLeft, A::baRight, 4, 3, 5, false, {3, 12, 23, 15, 95, 25}},
      {"glyphe en haut", L::blGlyphTop, A::baTop, A::baBottom, 4, -1, -1, false, {42, 0, 0, 30, 100, 40}},
  };
  for (const Cas& c : cas) {
    TParametresDispositionBouton p;
    p.Largeur = 100;
    p.Hauteur = 40;
    p.Glyphe = {16, 16};
    p.MesurerTexte = [](int32_t) { return TTailleBouton{30, 10}; };
    p.Layout = c.layout;
    p.GlyphAlign = c.glyphe;
    p.CaptionAlign = c.texte;
    p.Spacing = c.espace;
    p.GlyphHorizMargin = c.margeGlypheH;
    p.CaptionHorizMargin = c.margeTexteH;
    p.DroiteAGauche = c.rtl;
    const TDispositionBouton d = CalculerDispositionBouton(p);
    EXPECT_EQ(d, c.attendu) << c.nom << ": " << d.GlypheX << "," << d.GlypheY << " " << d.TexteGauche << ","
                            << d.TexteHaut << "," << d.TexteDroite << "," << d.TexteBas;
  }
  // The press offset moves both.
  TParametresDispositionBouton p;
  p.Largeur = 100;
  p.Hauteur = 40;
  p.Glyphe = {16, 16};
  p.DecalageX = p.DecalageY = 1;
  const TDispositionBouton d = CalculerDispositionBouton(p);
  EXPECT_EQ(d.GlypheX, 43);
  EXPECT_EQ(d.GlypheY, 13);
}

TEST_F(BoutonRapide, GroupeEtTouchesDeDialogue) {
  QWidget parent;
  auto* a = new TVeskSpeedButton(&parent);
  auto* b = new TVeskSpeedButton(&parent);
  a->SetDown(true);
  EXPECT_FALSE(a->Down());  // no group
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->SetDown(true);
  EXPECT_TRUE(a->Down());
  a->SetDown(false);
  EXPECT_TRUE(a->Down());  // without AllowAllUp
  b->SetDown(true);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  // AllowAllUp goes to the group.
  b->SetAllowAllUp(true);
  EXPECT_TRUE(a->AllowAllUp());
  b->SetDown(false);
  EXPECT_FALSE(b->Down());
  // A click inside a group button puts it down and clicks.
  int clics = 0;
  a->OnClick = [&](TVeskSpeedButton*) { ++clics; };
  a->resize(40, 30);
  QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(a->Down());
  EXPECT_EQ(clics, 1);
  // Released outside: no click.
  QTest::mousePress(a, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseRelease(a, Qt::LeftButton, {}, QPoint(60, 10));
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(a->Etat(), TVeskButtonState::bsExclusive);
  // Enter clicks a Default button only without Shift, Ctrl or Alt; Escape a Cancel one.
  a->SetDefault(true);
  EXPECT_FALSE(a->ToucheDialogue(Qt::Key_Return, Qt::ShiftModifier));
  EXPECT_FALSE(a->ToucheDialogue(Qt::Key_Return, Qt::ControlModifier));
  EXPECT_FALSE(a->ToucheDialogue(Qt::Key_Enter, Qt::AltModifier));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(a->ToucheDialogue(Qt::Key_Return, {}));
  EXPECT_EQ(clics, 2);
  EXPECT_FALSE(a->ToucheDialogue(Qt::Key_Escape, {}));
  a->Cancel = true;
  a->ModalResult = 2;
  EXPECT_TRUE(a->ToucheDialogue(Qt::Key_Escape, {}));
  EXPECT_EQ(parent.property("ModalResult").toInt(), 2);
  a->setEnabled(false);
  EXPECT_FALSE(a->ToucheDialogue(Qt::Key_Return, {}));
}

TEST_F(BoutonRapide, ActionTexteEtatEtImageSansGlyphe) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  {
    QPainter p(&pixmap);
    p.fillRect(QRect(4, 4, 8, 8), Qt::red);
  }
  QAction action(QIcon(pixmap), QStringLiteral("&Ouvrir"));
  int declenchements = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++declenchements; });
  TVeskSpeedButton b;
  b.resize(80, 24);
  b.SetAction(&action);
  EXPECT_EQ(b.Action(), &action);
  EXPECT_EQ(b.Caption, QStringLiteral("&Ouvrir"));
  // The icon on magenta, magenta the transparent colour: the corner is drawn as nothing.
  TButtonGlyph& g = b.GlypheBouton();
  ASSERT_EQ(g.Glyph().size(), QSize(16, 16));
  EXPECT_EQ(g.Glyph().pixelColor(0, 0), QColor(255, 0, 255));
  EXPECT_EQ(g.TransparentColor(), 0x00FF00FF);
  EXPECT_EQ(b.NumGlyphs(), 1);
  const QImage haut = g.ImageEtat(TVeskButtonState::bsUp);
  EXPECT_EQ(haut.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(haut.pixelColor(8, 8), QColor(Qt::red));
  // A click without OnClick triggers the action; with one, only OnClick runs.
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(declenchements, 1);
  int clics = 0;
  b.OnClick = [&](TVeskSpeedButton*) { ++clics; };
  b.Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(declenchements, 1);
  // Followed while it changes: text and enabled state.
  action.setText(QStringLiteral("&Fermer"));
  EXPECT_EQ(b.Caption, QStringLiteral("&Fermer"));
  action.setEnabled(false);
  EXPECT_FALSE(b.isEnabled());
  // A button with its own glyph keeps it; a detached button no longer follows.
  TVeskSpeedButton c;
  c.SetGlyph(Glyphe(16, {Qt::blue}));
  c.SetAction(&action);
  EXPECT_EQ(c.GlypheBouton().Glyph().pixelColor(0, 0), QColor(128, 128, 0));
  c.SetAction(nullptr);
  action.setText(QStringLiteral("Autre"));
  EXPECT_EQ(c.Caption, QStringLiteral("&Fermer"));
  EXPECT_EQ(b.Caption, QStringLiteral("Autre"));
}

TEST_F(BoutonRapide, AccelerateurDuTexte) {
  QWidget fenetre;
  fenetre.resize(200, 60);
  auto* b = new TVeskSpeedButton(&fenetre);
  b->resize(80, 24);
  b->SetCaption(QStringLiteral("&Ouvrir"));
  int clics = 0;
  b->OnClick = [&](TVeskSpeedButton*) { ++clics; };
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  ASSERT_TRUE(fenetre.isActiveWindow());
  QTest::keyClick(&fenetre, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(clics, 1);
  QTest::keyClick(&fenetre, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(clics, 1);
  // A disabled button refuses it; a new caption moves it.
  b->setEnabled(false);
  QTest::keyClick(&fenetre, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(clics, 1);
  b->setEnabled(true);
  b->SetCaption(QStringLiteral("&Fermer"));
  QTest::keyClick(&fenetre, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(clics, 1);
  QTest::keyClick(&fenetre, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(clics, 2);
  // A doubled & is a plain one: no accelerator is left.
  b->SetCaption(QStringLiteral("&&"));
  QTest::keyClick(&fenetre, Qt::Key_F, Qt::AltModifier);
  EXPECT_EQ(clics, 2);
}

// A window recording the focus-change notices it is sent.
class TFenetreEcoute : public QWidget {
 public:
  bool event(QEvent* AEvent) override {
    if (AEvent->type() == TEvenementChangementFocus::Type())
      Avis.push_back(static_cast<TEvenementChangementFocus*>(AEvent)->ControleActif);
    return QWidget::event(AEvent);
  }
  std::vector<QWidget*> Avis;
};

TEST_F(BoutonRapide, DefaultAvertitLaFenetre) {
  TFenetreEcoute fenetre;
  auto* saisie = new QLineEdit(&fenetre);
  auto* b = new TVeskSpeedButton(&fenetre);
  b->move(0, 30);
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  ASSERT_TRUE(fenetre.isActiveWindow());
  saisie->setFocus();
  ASSERT_EQ(fenetre.focusWidget(), saisie);
  b->SetDefault(true);
  EXPECT_TRUE(b->Default());
  EXPECT_EQ(fenetre.Avis, (std::vector<QWidget*>{saisie}));
  b->SetDefault(true);
  EXPECT_EQ(fenetre.Avis.size(), 1u);
  b->SetDefault(false);
  EXPECT_EQ(fenetre.Avis.size(), 2u);
  // A button that is its own window tells nobody.
  TVeskSpeedButton seul;
  seul.SetDefault(true);
  EXPECT_TRUE(seul.Default());
}

TEST_F(BoutonRapide, CouleursSystemeChangeesRefontLesImages) {
  for (const QEvent::Type type : {QEvent::PaletteChange, QEvent::ApplicationPaletteChange}) {
    SCOPED_TRACE(static_cast<int>(type));
    TVeskSpeedButton b;
    b.SetGlyph(Glyphe(16, {Qt::black}));
    TButtonGlyph& g = b.GlypheBouton();
    const QImage avant = g.ImageEtat(TVeskButtonState::bsDisabled);
    ASSERT_GE(g.IndexEtat(TVeskButtonState::bsDisabled), 0);
    QEvent e(type);
    QCoreApplication::sendEvent(&b, &e);
    EXPECT_EQ(g.IndexEtat(TVeskButtonState::bsDisabled), -1);
    EXPECT_EQ(g.Liste(), nullptr);
    EXPECT_EQ(g.ImageEtat(TVeskButtonState::bsDisabled), avant);
    EXPECT_GE(g.IndexEtat(TVeskButtonState::bsDisabled), 0);
  }
}

TEST_F(BoutonRapide, Captures) {
  QWidget fond;
  fond.resize(4 * 110 + 10, 2 * 50 + 10);
  fond.setAutoFillBackground(true);
  QPalette pal = fond.palette();
  pal.setColor(QPalette::Window, QColor(236, 233, 216));
  fond.setPalette(pal);
  const QImage glyphe = Glyphe(16, {Qt::darkBlue});
  std::vector<TVeskSpeedButton*> boutons;
  for (int i = 0; i < 8; ++i) {
    auto* b = new TVeskSpeedButton(&fond);
    b->setGeometry(10 + (i % 4) * 110, 10 + (i / 4) * 50, 100, 40);
    b->SetGlyph(glyphe);
    b->SetCaption(QStringLiteral("Valider"));
    boutons.push_back(b);
  }
  // First row: up, disabled, down (held), exclusive.
  boutons[1]->setEnabled(false);
  QTest::mousePress(boutons[2], Qt::LeftButton, {}, QPoint(10, 10));
  boutons[3]->SetGroupIndex(1);
  boutons[3]->SetDown(true);
  // Second row: glyph right, glyph on top, glyph left and caption right, right to left.
  boutons[4]->Layout = TVeskButtonLayout::blGlyphRight;
  boutons[5]->Layout = TVeskButtonLayout::blGlyphTop;
  boutons[5]->Spacing = 0;
  boutons[6]->GlyphAlign = TVeskButtonAlign::baLeft;
  boutons[6]->CaptionAlign = TVeskButtonAlign::baRight;
  boutons[6]->SetMarges(4, -1, 6, -1);
  boutons[7]->setLayoutDirection(Qt::RightToLeft);
  fond.show();
  const QImage image = fond.grab().toImage();
  essai::EnregistrerCapture(image, "boutons_etats_alignements");
  // The down one is sunken: black at its top-left corner; the up one raised: white there.
  EXPECT_EQ(image.pixelColor(10 + 110 * 2, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::white));
  QTest::mouseRelease(boutons[2], Qt::LeftButton, {}, QPoint(10, 10));
}

}  // namespace
}  // namespace korvo
