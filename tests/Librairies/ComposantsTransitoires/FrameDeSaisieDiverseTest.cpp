// The value-entry frame: its rules without Qt (a whole number read strictly, the ticked names' set, a set written
// over its size, the frame's height for many names), then offscreen each kind through the frame and the dialog
// driven from its loop by timers. Pictures go to captures/.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <functional>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/ComposantsTransitoires/FrameDeSaisieDiverse.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

namespace korvo {
namespace {

TEST(ValeursDiverses, EntierEnsemblesEtHauteur) {
  struct Cas {
    const char* Texte;
    bool Lu;
    int64_t Valeur;
  };
  const Cas cas[] = {{"12", true, 12},
                     {" -5 ", true, -5},
                     {"+7", true, 7},
                     {"12a", false, 0},
                     {"", false, 0},
                     {"1.5", false, 0},
                     {"99999999999999999999", false, 0},
                     {"-9223372036854775808", true, INT64_MIN}};
  for (const Cas& c : cas) {
    int64_t v = 0;
    EXPECT_EQ(LireEntier64(c.Texte, v), c.Lu) << c.Texte;
    EXPECT_EQ(v, c.Valeur) << c.Texte;
  }
  const TypeSetOfByte coches = EnsembleDesCoches({true, false, true}, 3);
  EXPECT_TRUE(coches.Contient(3));
  EXPECT_FALSE(coches.Contient(4));
  EXPECT_TRUE(coches.Contient(5));
  // Only the set's own bytes are written.
  TypeSetOfByte d;
  d.Octets.fill(0xFF);
  TypeSetOfByte s;
  s.Inclure(1);
  EcrireEnsemble(d, s, 1);
  EXPECT_EQ(d.Octets[0], 0x02);
  EXPECT_EQ(d.Octets[1], 0xFF);
  EXPECT_EQ(HauteurCadreEnsemble(2, 15, 96), 96);
  EXPECT_EQ(HauteurCadreEnsemble(12, 15, 96), 450);
  EXPECT_EQ(HauteurCadreEnsemble(60, 15, 96), 800);
}

class FrameDeSaisieDiverse : public essai::TEssaiQt {};

TypeListeString Noms(std::initializer_list<const char*> ANoms) {
  TypeListeString l;
  for (const char* n : ANoms) l.Append(std::string(n));
  return l;
}

TEST_F(FrameDeSaisieDiverse, ChaqueGenreAllerRetour) {
  TypeSetOfByte ensemble;
  ensemble.Inclure(1);
  ensemble.Inclure(9);
  const std::vector<TValeurDiverse> valeurs{
      int32_t{-42}, uint32_t{4000000000u}, int64_t{-1234567890123}, 2.5L, std::string("Lycée"),
      ensemble,     TDateTime(46000.0)};
  for (const TValeurDiverse& v : valeurs) {
    TFrameDeSaisieDiverse cadre;
    const uint8_t genre = GenreValeurDiverse(v);
    ASSERT_TRUE(cadre.Initialiser(genre, v, 2, 0, {})) << int(genre);
    TValeurDiverse lu;
    ValeurDiverseParDefaut(genre, lu);
    ASSERT_TRUE(cadre.LireValeur(lu)) << int(genre);
    EXPECT_EQ(lu, v) << int(genre);
  }
  // A value of another kind, a set beyond 32 bytes: refused.
  TFrameDeSaisieDiverse cadre;
  EXPECT_FALSE(cadre.Initialiser(1, TValeurDiverse(int32_t{1}), 0, 0, {}));
  EXPECT_FALSE(cadre.Initialiser(5, TValeurDiverse(ensemble), 33, 0, {}));
}

TEST_F(FrameDeSaisieDiverse, NomsDecalageEtTexteRefuse) {
  TFrameDeSaisieDiverse cadre;
  // Kind 0, two names, offset 1: the value 1 is the first name; the second writes 2.
  ASSERT_TRUE(cadre.Initialiser(0, TValeurDiverse(int32_t{1}), 0, 1, Noms({"Matin", "Après-midi"})));
  ASSERT_TRUE(cadre.ComboSaisie()->isVisibleTo(&cadre));
  EXPECT_EQ(cadre.ComboSaisie()->currentText().toStdString(), "Matin");
  cadre.ComboSaisie()->setCurrentIndex(1);
  TValeurDiverse v = int32_t{0};
  ASSERT_TRUE(cadre.LireValeur(v));
  EXPECT_EQ(std::get<int32_t>(v), 2);
  // Kind 2 with a text that is no whole number: false, the value unchanged.
  ASSERT_TRUE(cadre.Initialiser(2, TValeurDiverse(int64_t{77}), 0, 0, {}));
  cadre.EditChaine()->setText(QStringLiteral("12a"));
  TValeurDiverse w = int64_t{77};
  EXPECT_FALSE(cadre.LireValeur(w));
  EXPECT_EQ(std::get<int64_t>(w), 77);
}

TEST_F(FrameDeSaisieDiverse, EnsembleDeDouzeNomsDansLeDialogue) {
  const TypeListeString noms = Noms({"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche", "Férié",
                                     "Vacances", "Stage", "Examen", "Pont"});
  TypeSetOfByte ensemble;
  ensemble.Inclure(2);  // "Lundi" with offset 2
  ensemble.Inclure(6);
  ensemble.Octets[1] = 0xF0;  // "Jeudi" .. from bit 8 on: bits 12..15 set
  TValeurDiverse valeur = ensemble;
  int32_t hauteur = 0;
  const auto dialogue = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TKvSkinBoiteDeDialogue*>(w); d && d->isVisible()) return d;
    return static_cast<TKvSkinBoiteDeDialogue*>(nullptr);
  };
  QTimer::singleShot(0, qApp, [&] {
    TKvSkinBoiteDeDialogue* d = dialogue();
    ASSERT_NE(d, nullptr);
    auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(d->Cadre());
    ASSERT_NE(cadre, nullptr);
    hauteur = cadre->height();
    ASSERT_EQ(cadre->Cases().size(), 12u);
    EXPECT_TRUE(cadre->Cases()[0]->Checked());
    EXPECT_FALSE(cadre->Cases()[1]->Checked());
    EXPECT_TRUE(cadre->Cases()[4]->Checked());
    cadre->Cases()[1]->SetChecked(true);
    essai::EnregistrerCapture(*d, "saisie_diverse_ensemble");
    d->Bouton(TKvBDBouton::KvBOK)->ExecuterClic();
  });
  ASSERT_TRUE(SaisirValeurDiverse(nullptr, valeur, "Jours", 2, 2, noms, 5, nullptr));
  EXPECT_GT(hauteur, 96);
  EXPECT_LE(hauteur, 800);
  const TypeSetOfByte& lu = std::get<TypeSetOfByte>(valeur);
  EXPECT_TRUE(lu.Contient(2));
  EXPECT_TRUE(lu.Contient(3));
  EXPECT_TRUE(lu.Contient(6));
  EXPECT_FALSE(lu.Contient(16));
  // Cancelled: false, the value unchanged.
  QTimer::singleShot(0, qApp, [&] {
    if (TKvSkinBoiteDeDialogue* d = dialogue()) d->Bouton(TKvBDBouton::KvBCancel)->ExecuterClic();
  });
  TValeurDiverse texte = std::string("inchangé");
  EXPECT_FALSE(SaisirValeurDiverse(nullptr, texte, "Texte", 0, 0, {}, 4, nullptr));
  EXPECT_EQ(std::get<std::string>(texte), "inchangé");
}

}  // namespace
}  // namespace korvo
