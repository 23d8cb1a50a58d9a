// The skinned push button: the charter's width and the alignment groups on widgets, Down and groups by the mouse,
// keys, default and cancel buttons, the modal result, margins, the plain look's colours by pixel and the skinned
// look (screenshots of every state).
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <memory>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "SourisEssai.h"

namespace korvo {
namespace {

class BoutonPoussoir : public essai::TEssaiQt {
 protected:
  // A shown, active window so that buttons take the focus.
  static void Activer(QWidget& AFenetre) {
    AFenetre.show();
    QApplication::setActiveWindow(&AFenetre);
    QApplication::processEvents();
  }
};

int LargeurCharte(const TKvbsSkinButton& ABouton, const QString& ATexte) {
  return TKvRetaillageObjet::LargeurTexteSelonPolice(ABouton.Police(), ATexte);
}

TEST_F(BoutonPoussoir, CharteEtGroupesAlignement) {
  QWidget fiche;
  TKvbsSkinButton seul(&fiche);
  EXPECT_EQ(seul.size(), QSize(75, 26));
  seul.SetCaption("OK");
  EXPECT_EQ(seul.width(), 75);
  const QString long26 = QString(26, QChar('W'));
  seul.SetCaption(long26);
  EXPECT_EQ(seul.width(), LargeurCharte(seul, long26) + 60);
  seul.SetCaption(QString(25, QChar('W')));
  EXPECT_EQ(seul.width(), LargeurCharte(seul, QString(25, QChar('W'))) + 30);
  // Right-justified: the right edge stays.
  seul.setGeometry(200, 0, 75, 26);
  seul.SetCaption("Valider");
  EXPECT_EQ(seul.geometry().right(), 274);
  TKvbsSkinButton libre(&fiche);
  libre.SetCharteGraphique(false);
  libre.SetCaption(long26);
  EXPECT_EQ(libre.width(), 75);
  libre.SetPolice(QFont("Arial", 20));
  EXPECT_EQ(libre.width(), 75);
  // Left-justified: the left edge stays.
  TKvbsSkinButton gauche(&fiche);
  gauche.SetGroupeAlignement(TLeftRight::taLeftJustify);
  gauche.move(10, 40);
  gauche.SetCaption(long26);
  EXPECT_EQ(gauche.x(), 10);

  // Three buttons of alignment group 0 at 100, 175, 250; the middle caption grows.
  for (int troisieme : {250, 260}) {
    QWidget rangee;
    std::vector<TKvbsSkinButton*> boutons;
    for (int left : {100, 175, troisieme}) {
      auto* b = new TKvbsSkinButton(&rangee);
      b->move(left, 0);
      b->SetGroupeAlignementIndex(0);
      boutons.push_back(b);
    }
    // A left-justified button of another group is not moved.
    auto* etranger = new TKvbsSkinButton(&rangee);
    etranger->move(0, 0);
    etranger->SetGroupeAlignementIndex(1);
    // Grown past its left neighbour's left edge, the button keeps its place in the row.
    const QString legende = troisieme == 250 ? QString("Enregistrer tout") : QString("Enregistrer les modifications");
    boutons[1]->SetCaption(legende);
    const int w = boutons[1]->width();
    EXPECT_EQ(w, LargeurCharte(*boutons[1], legende) + (legende.size() > 25 ? 60 : 30));
    EXPECT_GT(w, 75);
    EXPECT_EQ(boutons[2]->x(), troisieme);
    EXPECT_EQ(boutons[1]->x(), troisieme - w);
    EXPECT_EQ(boutons[0]->x(), troisieme - w - 75);
    EXPECT_EQ(etranger->x(), 0);
    if (troisieme == 250) {
      rangee.resize(360, 30);
      essai::EnregistrerCapture(rangee, "groupe_alignement");
    }
  }
  // The alignment side is copied to the group.
  QWidget rangee;
  TKvbsSkinButton a(&rangee), b(&rangee);
  a.SetGroupeAlignementIndex(2);
  b.SetGroupeAlignementIndex(2);
  a.SetGroupeAlignement(TLeftRight::taLeftJustify);
  EXPECT_EQ(b.GroupeAlignement(), TLeftRight::taLeftJustify);

  // Margin -2 is ignored.
  a.SetMargin(4);
  a.SetMargin(-2);
  EXPECT_EQ(a.Margin(), 4);
  a.SetMargin(-1);
  EXPECT_EQ(a.Margin(), -1);
}

TEST_F(BoutonPoussoir, DownGroupesEtSouris) {
  QWidget fiche;
  fiche.resize(300, 100);
  auto* premier = new TKvbsSkinButton(&fiche);
  auto* second = new TKvbsSkinButton(&fiche);
  second->move(80, 0);
  premier->SetGroupIndex(1);
  second->SetGroupIndex(1);
  EXPECT_FALSE(premier->CanFocused());
  EXPECT_EQ(premier->focusPolicy(), Qt::NoFocus);
  int clicsSecond = 0;
  second->OnClick = [&](QWidget*) { ++clicsSecond; };
  premier->SetDown(true);
  essai::Appuyer(*second);
  EXPECT_EQ(clicsSecond, 1);  // on the press
  EXPECT_TRUE(second->Down());
  EXPECT_FALSE(premier->Down());
  essai::Relacher(*second);
  EXPECT_EQ(clicsSecond, 1);
  EXPECT_TRUE(second->Down());
  // Without AllowAllUp a click leaves the down button down; with it the release puts it up and clicks.
  essai::Cliquer(*second);
  EXPECT_TRUE(second->Down());
  EXPECT_EQ(clicsSecond, 1);
  second->SetAllowAllUp(true);
  essai::Cliquer(*second);
  EXPECT_FALSE(second->Down());
  EXPECT_EQ(clicsSecond, 2);

  // An ungrouped button released outside stays up without a click; released inside it clicks.
  auto* simple = new TKvbsSkinButton(&fiche);
  simple->move(0, 40);
  int clics = 0;
  simple->OnClick = [&](QWidget*) { ++clics; };
  Activer(fiche);
  essai::Appuyer(*simple);
  EXPECT_TRUE(simple->hasFocus());
  EXPECT_TRUE(simple->Down());
  EXPECT_TRUE(simple->AspectEnfonce());
  essai::Relacher(*simple, {200, 200});
  EXPECT_FALSE(simple->Down());
  EXPECT_EQ(clics, 0);
  essai::Cliquer(*simple);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(simple->Down());
  // Space: down on the press, up and click on the release; Enter clicks.
  essai::Touche(*simple, QEvent::KeyPress, Qt::Key_Space);
  EXPECT_TRUE(simple->Down());
  essai::Touche(*simple, QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(simple->Down());
  EXPECT_EQ(clics, 2);
  essai::Touche(*simple, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(clics, 3);
  // Losing the focus releases an ungrouped down button.
  simple->SetDown(true);
  premier->setFocusPolicy(Qt::StrongFocus);
  premier->setFocus();
  EXPECT_FALSE(simple->Down());
  fiche.hide();
}

TEST_F(BoutonPoussoir, DefautAnnulerEtResultatModal) {
  QDialog dialogue;
  dialogue.resize(300, 80);
  auto* edition = new QLineEdit(&dialogue);
  auto* valider = new TKvbsSkinButton(&dialogue);
  auto* annuler = new TKvbsSkinButton(&dialogue);
  auto* autre = new TKvbsSkinButton(&dialogue);
  valider->move(0, 40);
  annuler->move(80, 40);
  autre->move(160, 40);
  valider->SetCaption("&Valider");
  annuler->SetCaption("Annuler");
  valider->SetModalResult(1);
  annuler->SetModalResult(2);
  annuler->SetCancel(true);
  int clicsValider = 0, clicsAnnuler = 0, clicsAutre = 0;
  valider->OnClick = [&](QWidget*) { ++clicsValider; };
  annuler->OnClick = [&](QWidget*) { ++clicsAnnuler; };
  autre->OnClick = [&](QWidget*) { ++clicsAutre; };
  Activer(dialogue);
  edition->setFocus();
  valider->SetDefault(true);
  EXPECT_TRUE(valider->DefautActif());
  // Escape with Shift does not click the cancel button.
  essai::Touche(*edition, QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(clicsAnnuler, 0);
  EXPECT_TRUE(dialogue.isVisible());
  // Enter from the edit clicks the default button, which ends the dialog with its result.
  essai::Touche(*edition, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(clicsValider, 1);
  EXPECT_FALSE(dialogue.isVisible());
  EXPECT_EQ(dialogue.result(), 1);

  Activer(dialogue);
  // The focused button answers Enter, the default one no longer does.
  autre->setFocus();
  EXPECT_TRUE(autre->DefautActif());
  EXPECT_FALSE(valider->DefautActif());
  essai::Touche(*autre, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(clicsAutre, 1);
  EXPECT_EQ(clicsValider, 1);
  EXPECT_TRUE(dialogue.isVisible());  // no modal result
  edition->setFocus();
  EXPECT_TRUE(valider->DefautActif());
  EXPECT_FALSE(autre->DefautActif());
  essai::Touche(*edition, QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_EQ(clicsAnnuler, 1);
  EXPECT_EQ(dialogue.result(), 2);
  EXPECT_FALSE(dialogue.isVisible());

  // The accelerator of "&Valider" gives it the focus and clicks it.
  Activer(dialogue);
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_V, Qt::AltModifier, "v");
  QShortcutEvent raccourci(QKeySequence(Qt::ALT | Qt::Key_V), 0);
  QCoreApplication::sendEvent(valider, &raccourci);
  EXPECT_EQ(clicsValider, 2);
  EXPECT_EQ(dialogue.focusWidget(), valider);
  // A disabled cancel button does not answer Escape.
  Activer(dialogue);
  annuler->setEnabled(false);
  edition->setFocus();
  essai::Touche(*edition, QEvent::KeyPress, Qt::Key_Escape);
  EXPECT_EQ(clicsAnnuler, 1);
  dialogue.hide();
}

// Whether the rectangle's pixels are all AFond inside a frame of ACadre (the caption area left out).
void VerifierAspect(const QImage& AImage, const QColor& ACadre, const QColor& AFond) {
  EXPECT_EQ(AImage.pixelColor(0, 0), ACadre);
  EXPECT_EQ(AImage.pixelColor(AImage.width() - 1, AImage.height() - 1), ACadre);
  EXPECT_EQ(AImage.pixelColor(AImage.width() / 2, 0), ACadre);
  EXPECT_EQ(AImage.pixelColor(2, 2), AFond);
  EXPECT_EQ(AImage.pixelColor(AImage.width() - 3, AImage.height() - 3), AFond);
}

TEST_F(BoutonPoussoir, AspectSimpleEtSkinne) {
  QWidget fiche;
  fiche.resize(340, 150);
  const QColor marine(0, 0, 128);
  struct Etat {
    const char* nom;
    std::function<void(TKvbsSkinButton&)> preparer;
  };
  const std::vector<Etat> etats = {
      {"normal", [](TKvbsSkinButton&) {}},
      {"survole", [](TKvbsSkinButton& b) { essai::Entrer(b); }},
      {"enfonce",
       [](TKvbsSkinButton& b) {
         static int groupe = 5;
         b.SetGroupIndex(++groupe);
         b.SetDown(true);
       }},
      {"inactif", [](TKvbsSkinButton& b) { b.setEnabled(false); }},
  };
  std::vector<TKvbsSkinButton*> simples, skinnes;
  TGestionnaireInvocateursMultiples invocateurs;
  const std::unique_ptr<TKvbsSkinData> skin = CreerRef<TGestionSkinOutils>(&invocateurs)->CreerSkinData();
  skin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  for (size_t i = 0; i < etats.size(); ++i) {
    for (int skinne = 0; skinne < 2; ++skinne) {
      auto* b = new TKvbsSkinButton(&fiche);
      b->move(static_cast<int>(i) * 82 + 4, 10 + skinne * 40);
      b->SetCaption(etats[i].nom);
      if (skinne) b->SetKvSkinData(skin.get());
      etats[i].preparer(*b);
      (skinne ? skinnes : simples).push_back(b);
    }
  }
  // A glyph strip of two images (red, then grey for the disabled state) beside a caption.
  QImage glyphe(32, 16, QImage::Format_RGB32);
  glyphe.fill(QColor(255, 0, 255));
  for (int x = 2; x < 14; ++x)
    for (int y = 2; y < 14; ++y) {
      glyphe.setPixelColor(x, y, Qt::red);
      glyphe.setPixelColor(x + 16, y, Qt::gray);
    }
  auto* avecGlyphe = new TKvbsSkinButton(&fiche);
  avecGlyphe->move(4, 100);
  avecGlyphe->SetCaption("Imprimer");
  avecGlyphe->SetGlyph(glyphe);
  avecGlyphe->SetNumGlyphs(2);
  avecGlyphe->SetSpacing(4);
  auto* glypheInactif = new TKvbsSkinButton(&fiche);
  glypheInactif->move(90, 100);
  glypheInactif->SetCaption("Imprimer");
  glypheInactif->SetGlyph(glyphe);
  glypheInactif->SetNumGlyphs(2);
  glypheInactif->setEnabled(false);

  const QColor ombre(simples[0]->palette().color(QPalette::Dark).rgb());
  const QColor face(simples[0]->palette().color(QPalette::Button).rgb());
  VerifierAspect(simples[0]->grab().toImage(), ombre, face);
  VerifierAspect(simples[1]->grab().toImage(), marine, QColor(182, 189, 210));
  VerifierAspect(simples[2]->grab().toImage(), marine, QColor(133, 146, 181));
  // The skinned look is the skin's picture, not the plain fill.
  const QImage normalSkinne = skinnes[0]->grab().toImage();
  EXPECT_NE(normalSkinne.pixelColor(2, 2), simples[0]->palette().color(QPalette::Button));
  EXPECT_NE(skinnes[1]->grab().toImage().pixelColor(37, 4), normalSkinne.pixelColor(37, 4));
  // The glyph: image 1 enabled, image 2 disabled, left of the caption.
  auto rouges = [](const QImage& AImage, const QColor& ACouleur) {
    int n = 0;
    for (int x = 0; x < AImage.width(); ++x)
      for (int y = 0; y < AImage.height(); ++y) n += AImage.pixelColor(x, y) == ACouleur;
    return n;
  };
  EXPECT_EQ(rouges(avecGlyphe->grab().toImage(), Qt::red), 144);
  EXPECT_EQ(rouges(glypheInactif->grab().toImage(), Qt::red), 0);
  EXPECT_EQ(rouges(glypheInactif->grab().toImage(), Qt::gray), 144);
  // Focused, skinned: a white dotted frame around the caption area.
  auto* focalise = new TKvbsSkinButton(&fiche);
  focalise->move(176, 100);
  focalise->SetCaption("Focalisé");
  focalise->SetKvSkinData(skin.get());
  Activer(fiche);
  focalise->setFocus();
  ASSERT_TRUE(focalise->hasFocus());
  const QImage avecFocus = focalise->grab().toImage();
  int blancs = 0;
  for (int x = 0; x < avecFocus.width(); ++x) blancs += avecFocus.pixelColor(x, 2) == QColor(Qt::white);
  EXPECT_GT(blancs, 20);
  essai::EnregistrerCapture(fiche, "etats");
  fiche.hide();
}

}  // namespace
}  // namespace korvo
