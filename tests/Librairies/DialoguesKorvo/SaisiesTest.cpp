// The in-place entries: the end flags and key kinds as tables, then whole entries driven by keys sent from the
// local loop (offscreen): validation, cancel, mandatory fields, bounds messages, the undefined text, the password
// field, an entry ended from outside, a second entry, the grid's keys, an exception (screenshot).
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <functional>
#include <stdexcept>
#include <vector>

#include "ActionsEnBoucle.h"
#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/I_ControleFacadeEdition.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/Saisies.h"
#include "MessagesSimplesEssai.h"

namespace korvo {
namespace {

using essai::Pendant;

using enum TypeToucheDeValidation;

TEST(EtatSaisies, DrapeauxDeFin) {
  struct TCas {
    uint8_t Etat;
    bool Acceptee;
    bool SansSortie;
  };
  for (const TCas c : {TCas{9, true, true}, TCas{25, true, false}, TCas{2, false, false}, TCas{3, false, false}}) {
    SetEtatFinSaisie(c.Etat, true);
    EXPECT_EQ(SaisieAcceptee(), c.Acceptee) << int(c.Etat);
    EXPECT_EQ(SaisieAccepteeSansSortie(), c.SansSortie) << int(c.Etat);
  }
  SetEtatFinSaisie(1, true);
  SetEtatFinSaisie(8, false);
  EXPECT_EQ(GetEtatFinSaisie(), 9);
  // No entry: nothing to end, the flags stay.
  EXPECT_FALSE(TerminerSaisieEnCours(true));
  EXPECT_EQ(GetEtatFinSaisie(), 9);
  SetTestSaisieEnCours([] { return true; });
  EXPECT_TRUE(TerminerSaisieEnCours(true));
  EXPECT_EQ(GetEtatFinSaisie(), 3);
  EXPECT_TRUE(TerminerSaisieEnCours(false));
  EXPECT_EQ(GetEtatFinSaisie(), 25);
  SetTestSaisieEnCours(nullptr);
  EXPECT_FALSE(TerminerSaisieEnCours(false));
  TracerChargementModule("Initialisation du module Saisies.");
}

TEST(EtatSaisies, SortesDeTouches) {
  using enum TToucheSaisie;
  const TModificateursSaisie aucun{}, shift{true, false}, ctrl{false, true};
  struct TCas {
    TToucheSaisie Touche;
    TModificateursSaisie Modificateurs;
    bool Debut;
    bool Fin;
    bool Attendu;
    TypeToucheDeValidation Type;
  };
  const TCas cas[] = {
      {tsTabulation, aucun, false, false, true, tvTabulationAvant},
      {tsTabulation, shift, false, false, true, tvTabulationArriere},
      {tsRetour, aucun, false, false, true, tvRetour},
      {tsRetour, shift, false, false, false, tvRetour},  // Shift+Enter does not end
      {tsPageHaut, aucun, false, false, true, tvPageHaut},
      {tsPageBas, shift, false, false, true, tvPageBas},
      {tsFin, aucun, false, true, false, tvFin},
      {tsFin, ctrl, false, false, true, tvFin},
      {tsDebut, aucun, true, false, false, tvDebut},
      {tsDebut, ctrl, false, false, true, tvDebut},  // Ctrl+Home
      {tsFlecheGauche, aucun, false, false, false, tvFlecheGauche},
      {tsFlecheGauche, aucun, true, false, true, tvFlecheGauche},  // only at the start
      {tsFlecheGauche, ctrl, false, false, true, tvFlecheGauche},
      {tsFlecheDroite, aucun, false, false, false, tvFlecheDroite},
      {tsFlecheDroite, aucun, false, true, true, tvFlecheDroite},  // only at the end
      {tsFlecheHaut, aucun, false, false, true, tvFlecheHaut},
      {tsFlecheHaut, shift, false, false, false, tvFlecheHaut},
      {tsFlecheBas, aucun, false, false, true, tvFlecheBas},
      {tsAutre, aucun, true, true, false, tvAucune},
  };
  const auto toutes = {tsTabulation, tsRetour,       tsPageHaut,   tsPageBas,      tsFin,
                       tsDebut,      tsFlecheGauche, tsFlecheHaut, tsFlecheDroite, tsFlecheBas};
  for (const auto& c : cas) {
    TypeToucheDeValidation type = tvAucune;
    EXPECT_EQ(EstToucheDeValidation(c.Touche, c.Modificateurs, c.Debut, c.Fin, toutes, type), c.Attendu)
        << int(c.Touche);
    if (c.Touche != tsAutre) {
      EXPECT_EQ(type, c.Type) << int(c.Touche);
    }
  }
  TypeToucheDeValidation type = tvAucune;
  // Keys outside the test's list.
  EXPECT_FALSE(ToucheValidationRetour(tsTabulation, aucun, false, type, false));
  EXPECT_TRUE(ToucheValidationRetourTabulation(tsTabulation, shift, false, type, false));
  EXPECT_EQ(type, tvTabulationArriere);
  // The grid's test: Tab and the right arrow reported as Enter.
  EXPECT_TRUE(ToucheValidationGrille(tsTabulation, aucun, false, type, false));
  EXPECT_EQ(type, tvRetour);
  EXPECT_TRUE(ToucheValidationGrille(tsFlecheDroite, aucun, false, type, true));
  EXPECT_EQ(type, tvRetour);
  EXPECT_FALSE(ToucheValidationGrille(tsFlecheDroite, aucun, false, type, false));
  EXPECT_FALSE(ToucheValidationGrille(tsFlecheBas, aucun, false, type, false));
}

// A drawn control and grid: two cells of 80 x 22 side by side, and the rectangles of kinds 0 and 2.
class TGrilleEssai : public QWidget, public IGrilleSaisie, public IControleFacadeEdition {
 public:
  QRect RectangleCellule(int AColonne, int ALigne) override {
    return QRect(10 + 80 * AColonne, 10 + 22 * ALigne, 80, 22);
  }
  int HauteurLigne(int) override { return 22; }
  QFont PoliceGrille() override {
    QFont police = font();
    police.setPointSize(11);
    return police;
  }
  bool ValidationTabulationFlecheDroite() override { return OptionTabulation; }
  QRect RectangleSaisie(int ATypeSaisie) override { return QRect(10, 40, ATypeSaisie == 2 ? 50 : 120, 20); }
  bool OptionTabulation = false;
};

class Saisies : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    fiche.resize(220, 80);
    fiche.show();
    QApplication::setActiveWindow(&fiche);
    QApplication::processEvents();
  }
  static std::function<void(QWidget&)> Taper(const char* ATexte) {
    return [ATexte](QWidget& c) { QTest::keyClicks(&c, ATexte); };
  }
  static std::function<void(QWidget&)> Touche(Qt::Key ATouche, Qt::KeyboardModifiers AMod = Qt::NoModifier) {
    return [ATouche, AMod](QWidget& c) { QTest::keyClick(&c, ATouche, AMod); };
  }

  TGrilleEssai fiche;
  TypeToucheDeValidation touche = tvAucune;
};

TEST_F(Saisies, TexteValideAnnuleEtObligatoire) {
  QString texte = QStringLiteral("ab");
  QString vu;
  Pendant({Taper("cd"), Touche(Qt::Key_Return, Qt::ShiftModifier),
           [&](QWidget& c) {
             vu = static_cast<QLineEdit&>(c).text();
             EXPECT_EQ(c.geometry(), QRect(12, 12, 100, 18));
             essai::EnregistrerCapture(fiche, "saisie_texte");
           },
           Touche(Qt::Key_Return)});
  EXPECT_TRUE(SaisirTexteDansRectangle(&fiche, QRect(12, 12, 100, 18), 10, nullptr, texte, touche, false, nullptr,
                                       false, false));
  EXPECT_EQ(vu, "cdab");  // the caret at 0, Shift+Enter did not end
  EXPECT_EQ(texte, "cdab");
  EXPECT_EQ(touche, tvRetour);
  EXPECT_EQ(GetEtatFinSaisie(), 9);
  EXPECT_EQ(GetControleDynamiqueSaisie(), nullptr);

  // Escape cancels; the text stays.
  Pendant({Taper("zz"), Touche(Qt::Key_Escape)});
  EXPECT_FALSE(
      SaisirTexteDansRectangle(&fiche, QRect(12, 12, 100, 18), 0, nullptr, texte, touche, false, nullptr, false, true));
  EXPECT_EQ(texte, "cdab");
  EXPECT_EQ(GetEtatFinSaisie(), 2);

  // Mandatory: Enter on an empty text is ignored, Escape cancels.
  QString vide;
  int actionsVues = 0;
  Pendant({Touche(Qt::Key_Return), [&](QWidget&) { actionsVues = GetEtatFinSaisie() == 0 ? 1 : -1; },
           Touche(Qt::Key_Escape)});
  EXPECT_FALSE(
      SaisirTexteDansRectangle(&fiche, QRect(12, 12, 100, 18), 0, nullptr, vide, touche, false, nullptr, true, false));
  EXPECT_EQ(actionsVues, 1);
  // The filter changes and drops characters; the Tab test reports Shift+Tab.
  QString filtre;
  Pendant({Taper("a-b"), Touche(Qt::Key_Backtab, Qt::ShiftModifier)});
  EXPECT_TRUE(SaisirTexteDansFacade(
      &fiche, 0, false,
      [](QChar& c) {
        if (c == QLatin1Char('-'))
          c = QChar();
        else
          c = c.toUpper();
      },
      filtre, touche, &ToucheValidationRetourTabulation, false));
  EXPECT_EQ(filtre, "AB");
  EXPECT_EQ(touche, tvTabulationArriere);
}

TEST_F(Saisies, EntierBornesEtIndefini) {
  tests::TPileMessagesEssai pile;
  auto& messages = pile.Messages->Messages;
  int32_t valeur = 4;
  bool vide = true;
  bool selectionne = false;
  Pendant(
      {Touche(Qt::Key_End), Taper("3"), [&](QWidget& c) { static_cast<QLineEdit&>(c).setText("13"); },
       Touche(Qt::Key_Return),
       [&](QWidget& c) { selectionne = static_cast<QLineEdit&>(c).selectedText() == "13" && GetEtatFinSaisie() == 0; },
       Taper("7"), Touche(Qt::Key_Return)});
  EXPECT_TRUE(SaisirEntierDansRectangle(&fiche, QRect(12, 12, 60, 18), false, std::nullopt, false, vide, valeur, touche,
                                        nullptr, false, false, 12, 1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Le nombre saisi doit être compris entre 1 et 12.");
  EXPECT_EQ(pile.Messages->Titres[0], "Saisie incorrecte");
  EXPECT_TRUE(selectionne);
  EXPECT_EQ(valeur, 7);
  EXPECT_FALSE(vide);

  // Its own message; "XXX" validated cancels.
  Pendant({Touche(Qt::Key_Return)});
  EXPECT_FALSE(SaisirEntierDansFacade(&fiche, false, std::nullopt, true, false, vide, valeur, touche, nullptr, false,
                                      false, 12, 1));
  EXPECT_EQ(valeur, 7);
  Pendant({Taper("99"), Touche(Qt::Key_Return), Touche(Qt::Key_Escape)});
  EXPECT_FALSE(SaisirEntierDansRectangle(&fiche, QRect(12, 12, 60, 18), false, QStringLiteral("Trop grand"), true, vide,
                                         valeur, touche, nullptr, false, true, 12, 1));
  EXPECT_EQ(messages.back(), "Trop grand");
}

TEST_F(Saisies, HeureEtMotDePasse) {
  double heure = 645.0 / 1440.0;
  QString texte;
  Pendant({Touche(Qt::Key_Home), Taper("7"), Touche(Qt::Key_Tab)});
  EXPECT_TRUE(SaisirHeureDansFacade(&fiche, QLatin1Char(':'), false, texte, heure, touche,
                                    &ToucheValidationRetourTabulation, false));
  EXPECT_EQ(texte, "23:45");
  EXPECT_DOUBLE_EQ(heure, (23 * 60 + 45) / 1440.0);
  EXPECT_EQ(touche, tvTabulationAvant);

  QString motDePasse;
  QString affiche;
  int hauteur = 0;
  Pendant({Taper("abc"),
           [&](QWidget& c) {
             affiche = static_cast<QLineEdit&>(c).displayText();
             hauteur = c.height();
             essai::EnregistrerCapture(fiche, "saisie_mot_de_passe");
           },
           Touche(Qt::Key_Return)});
  EXPECT_TRUE(SaisirMotDePasseDansCellule(&fiche, 1, 0, motDePasse, touche, nullptr, true, 20));
  EXPECT_EQ(affiche, "***");
  EXPECT_EQ(hauteur, 22);
  EXPECT_EQ(motDePasse, "abc");
}

TEST_F(Saisies, LaFinRendLeFocusAuControleCouvert) {
  // A radio button next in the focus chain: the field's end must not pass it the focus (that would check it).
  TKvSkinRadioButton bouton(&fiche);
  bouton.setGeometry(10, 50, 80, 20);
  bouton.show();
  int clics = 0;
  bouton.OnClick = [&](QWidget*) { ++clics; };
  QString texte;
  Pendant({Taper("x"), Touche(Qt::Key_Return)});
  EXPECT_TRUE(
      SaisirTexteDansRectangle(&fiche, QRect(12, 12, 100, 18), 0, nullptr, texte, touche, false, nullptr, false, true));
  EXPECT_EQ(texte, "x");
  EXPECT_FALSE(bouton.Checked());
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(fiche.hasFocus());
}

TEST_F(Saisies, FinDeLExterieurSecondeSaisieGrilleEtException) {
  // An empty rectangle: the field stays hidden until the entry is ended from outside.
  SetTestSaisieEnCours([] { return GetControleDynamiqueSaisie() != nullptr; });
  QString texte = QStringLiteral("x");
  QTimer::singleShot(20, [] { EXPECT_TRUE(TerminerSaisieEnCours(false)); });
  EXPECT_TRUE(SaisirTexteDansRectangle(&fiche, QRect(), 0, nullptr, texte, touche, false, nullptr, false, false));
  EXPECT_EQ(GetEtatFinSaisie(), 25);
  SetTestSaisieEnCours(nullptr);

  // A second entry ends the first (validated by leaving) and gives up.
  bool seconde = true;
  Pendant({Taper("y"), [&](QWidget&) {
             QString autre;
             TypeToucheDeValidation t;
             seconde = SaisirTexteDansRectangle(&fiche, QRect(12, 40, 50, 18), 0, nullptr, autre, t, false, nullptr,
                                                false, false);
           }});
  EXPECT_TRUE(SaisirTexteDansRectangle(&fiche, QRect(12, 12, 100, 18), 0, nullptr, texte, touche, false, nullptr, false,
                                       false));
  EXPECT_FALSE(seconde);
  EXPECT_EQ(texte, "yx");

  // The grid's option: Tab and the right arrow at the end end the entry as Enter, whatever test was passed.
  fiche.OptionTabulation = true;
  for (Qt::Key cle : {Qt::Key_Tab, Qt::Key_Right}) {
    touche = tvAucune;
    Pendant({Touche(Qt::Key_End), Touche(cle)});
    EXPECT_TRUE(SaisirTexteDansCellule(&fiche, 0, 1, nullptr, texte, touche, &ToucheValidationRetour, false, false, 0));
    EXPECT_EQ(touche, tvRetour);
  }
  fiche.OptionTabulation = false;
  // Without it Tab does not end a cell entry (Escape does).
  Pendant({Touche(Qt::Key_Tab), Touche(Qt::Key_Escape)});
  EXPECT_FALSE(SaisirTexteDansCellule(&fiche, 0, 1, nullptr, texte, touche, nullptr, false, false, 0));

  // An exception in the field ends the entry with flag 4, shown, and does not leave the loop.
  tests::TPileMessagesEssai pile;
  Pendant({Taper("!")});
  EXPECT_FALSE(SaisirTexteDansRectangle(
      &fiche, QRect(12, 12, 100, 18), 0, [](QChar&) { throw std::runtime_error("Filtre en panne"); }, texte, touche,
      false, nullptr, false, false));
  EXPECT_EQ(GetEtatFinSaisie() & FinSaisieException, FinSaisieException);
  ASSERT_EQ(pile.Messages->Messages.size(), 1u);
  EXPECT_EQ(pile.Messages->Messages[0], "Filtre en panne");
  EXPECT_EQ(texte, "yx");
}

}  // namespace
}  // namespace korvo
