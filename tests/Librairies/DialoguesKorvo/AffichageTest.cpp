// Drawing and text-fitting routines: the fitting computations with a fixed-width measurer, the drawn results read
// back pixel by pixel offscreen.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <set>
#include <utility>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {
namespace {

// Every character APas pixels wide.
class TMesureurFixe : public TMesureurTexte {
 public:
  explicit TMesureurFixe(int APas) : FPas(APas) {}
  int LargeurTexte(const QString& ATexte) const override { return FPas * static_cast<int>(ATexte.size()); }

 private:
  int FPas;
};

TEST(AffichageCalculs, LargeursSelonCharteEtContenu) {
  for (const auto& [texte, attendu] : {std::pair{44, 75}, {45, 75}, {60, 90}, {0, 75}})
    EXPECT_EQ(TKvRetaillageObjet::LargeurBoutonSelonCharte(texte), attendu) << texte;
  const TMesureurFixe m(10);
  const QStringList items{"ab", "abcde", "abc"};
  EXPECT_EQ(TKvRetaillageObjet::LargeurComboSelonContenu(m, items, "abcdefgh", 1), 75);
  EXPECT_EQ(TKvRetaillageObjet::LargeurComboSelonContenu(m, items, "abcdefgh", -1), 105);
  EXPECT_EQ(TKvRetaillageObjet::LargeurComboSelonContenu(m, {}, "", -1), 25);
}

TEST(AffichageCalculs, Truncate) {
  const TMesureurFixe m(7);
  struct Cas {
    int taille;
    QString attendu;
  };
  // "Abcdefg" is 49 pixels, "A..." 28, "..." alone 21.
  for (const Cas& cas : {Cas{29, "A..."}, Cas{36, "Ab..."}, Cas{20, "Abcdefg"}, Cas{50, "Abcdefg"}, Cas{49, "Abc..."},
                         Cas{0, ""}, Cas{-3, ""}}) {
    QString s = "Abcdefg";
    TKvEcrireTexte::Truncate(s, &m, cas.taille, "...");
    EXPECT_EQ(s, cas.attendu) << cas.taille;
  }
  QString sansMesure = "Abcdefg";
  TKvEcrireTexte::Truncate(sansMesure, nullptr, 10, "...");
  EXPECT_EQ(sansMesure, "Abcdefg");
  QString vide;
  TKvEcrireTexte::Truncate(vide, &m, 0, "...");
  EXPECT_EQ(vide, "");
}

TEST(AffichageCalculs, TruncatePath) {
  const TMesureurFixe m(1);
  struct Cas {
    QString chemin;
    int taille;
    QString attendu;
  };
  const QString reseau = R"(\\serveur\partage\a\b\fichier.txt)";  // 33 characters
  for (const Cas& cas : {
           Cas{R"(C:\un_nom_de_fichier_bien_trop_long.txt)", 10, R"(C:\un_nom_de_fichier_bien_trop_long.txt)"},
           Cas{"C:/un_nom_de_fichier_bien_trop_long.txt", 10, "C:/un_nom_de_fichier_bien_trop_long.txt"},
           Cas{reseau, 33, reseau},
           Cas{reseau, 30, R"(\\serveur\pa...\b\fichier.txt)"},
           Cas{reseau, 20, R"(\\serveur\...er.txt)"},
           Cas{"C:/dossier/sous_dossier/autre/fichier.txt", 30, "C:/dossi.../autre/fichier.txt"},
           Cas{R"(C:\dossier/sous_dossier\autre/fichier.txt)", 30, R"(C:\dossi...\autre/fichier.txt)"},
       })
    EXPECT_EQ(TKvEcrireTexte::TruncatePath(cas.chemin, &m, cas.taille), cas.attendu) << cas.chemin.toStdString();
  EXPECT_EQ(TKvEcrireTexte::TruncatePath(reseau, nullptr, 5), reseau);
}

TEST(AffichageCalculs, FormatAjusteEtEperluettes) {
  const TMesureurFixe m(1);
  struct Cas {
    int longueurTexte;
    int format;
    QRect rectAttendu;
    int formatAttendu;
  };
  const QRect r(10, 0, 30, 12);
  const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
  for (const Cas& cas : {
           Cas{27, centre, r, centre | Qt::TextSingleLine},
           Cas{28, centre, QRect(13, 0, 24, 12), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine},
           Cas{40, Qt::AlignLeft, r, Qt::AlignLeft | Qt::TextSingleLine},
           Cas{40, Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic, r, Qt::AlignLeft | Qt::TextWordWrap},
       }) {
    QRect rect = r;
    int format = cas.format;
    TKvEcrireTexte::AjusterFormat(m, rect, QString(cas.longueurTexte, u'x'), format);
    EXPECT_EQ(rect, cas.rectAttendu) << cas.longueurTexte;
    EXPECT_EQ(format, cas.formatAttendu) << cas.longueurTexte;
  }
  EXPECT_EQ(TKvEcrireTexte::DoublerEperluette("A&B && C"), "A&&B &&&& C");
  EXPECT_EQ(TKvEcrireTexte::DoublerEperluette(""), "");
}

TEST(AffichageCalculs, HachuresRangees) {
  QImage image(10, 6, QImage::Format_RGB32);
  image.fill(Qt::white);
  TKvDessinerObjet::DessinerHachures(image, QRect(1, 1, 8, 4), 3, 1, Qt::black);
  const char* const attendu[] = {"..........", ".X.XXX.XX.", ".XX.XXX.X.", ".XXX.XXX..", "..XXX.XXX.", ".........."};
  for (int y = 0; y < image.height(); ++y) {
    std::string rangee;
    for (int x = 0; x < image.width(); ++x) rangee += image.pixel(x, y) == qRgb(0, 0, 0) ? 'X' : '.';
    EXPECT_EQ(rangee, attendu[y]) << y;
  }
  EXPECT_THROW(TKvDessinerObjet::DessinerHachures(image, QRect(-1, 0, 4, 4), 3, 1, Qt::black), ERangeError);
}

class AffichageDessins : public essai::TEssaiQt {};

std::set<std::pair<int, int>> PixelsNoirs(const QImage& image) {
  std::set<std::pair<int, int>> noirs;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(0, 0, 0)) noirs.insert({x, y});
  return noirs;
}

// The first and last columns holding a pixel darker than mid-grey.
std::pair<int, int> ColonnesEncrees(const QImage& image) {
  int premiere = image.width(), derniere = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        premiere = std::min(premiere, x);
        derniere = std::max(derniere, x);
      }
  return {premiere, derniere};
}

TEST_F(AffichageDessins, ContourPointille) {
  auto dessiner = [](const QRect& r, bool premier) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DessinerContourPointille(p, r, Qt::black, premier);
    p.end();
    return image;
  };
  using P = std::set<std::pair<int, int>>;
  EXPECT_EQ(PixelsNoirs(dessiner(QRect(2, 2, 1, 1), true)), (P{{2, 2}, {3, 3}}));
  EXPECT_EQ(PixelsNoirs(dessiner(QRect(2, 2, 1, 1), false)), (P{{3, 2}, {2, 3}}));
  EXPECT_TRUE(PixelsNoirs(dessiner(QRect(2, 2, 0, 3), true)).empty());
  const QImage grand = dessiner(QRect(1, 1, 5, 3), true);
  // Outline of 6 × 4 pixels = 16 points, every second one drawn, starting at the corner.
  EXPECT_EQ(PixelsNoirs(grand), (P{{1, 1}, {3, 1}, {5, 1}, {6, 2}, {6, 4}, {4, 4}, {2, 4}, {1, 3}}));
  essai::EnregistrerCapture(grand.scaled(80, 60), "contour_pointille");
}

TEST_F(AffichageDessins, TexteEcrit) {
  QFont police(QStringLiteral("Arial"), 8);
  const QFontMetrics fm(police);
  auto ecrire = [&](int largeur, const QString& texte, int format, bool notreRoutine) {
    QImage image(largeur, 16, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setFont(police);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::yellow);
    if (notreRoutine)
      TKvEcrireTexte::AfficherChaineDansCanvas(p, image.rect(), texte, format);
    else
      p.drawText(image.rect(), format, texte);
    EXPECT_EQ(p.backgroundMode(), Qt::OpaqueMode);
    p.end();
    return image;
  };
  // "&" drawn as such: wider ink than the mnemonic form, which hides it.
  const QImage eperluette = ecrire(60, "A&B", Qt::AlignLeft | Qt::AlignVCenter, true);
  const QImage mnemonique = ecrire(60, "A&B", Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, false);
  EXPECT_NE(eperluette, mnemonique);
  EXPECT_GT(ColonnesEncrees(eperluette).second, ColonnesEncrees(mnemonique).second + 3);
  EXPECT_NEAR(ColonnesEncrees(eperluette).second, fm.horizontalAdvance("A&B"), 2);
  // The background stays transparent: no yellow pixel.
  for (int y = 0; y < eperluette.height(); ++y)
    for (int x = 0; x < eperluette.width(); ++x) ASSERT_NE(eperluette.pixel(x, y), qRgb(255, 255, 0));
  // Centred when it fits; left-aligned 3 pixels in when the text + 4 exceeds the width + 1.
  const QString texte = "Texte centré";
  const int avance = fm.horizontalAdvance(texte);
  const QImage centre = ecrire(avance + 20, texte, Qt::AlignHCenter | Qt::AlignVCenter, true);
  EXPECT_NEAR(ColonnesEncrees(centre).first, 10, 2);
  const QImage serre = ecrire(avance + 2, texte, Qt::AlignHCenter | Qt::AlignVCenter, true);
  EXPECT_GE(ColonnesEncrees(serre).first, 3);
  EXPECT_LE(ColonnesEncrees(serre).first, 4);
  const QImage serreQt = ecrire(avance + 2, texte, Qt::AlignHCenter | Qt::AlignVCenter, false);
  EXPECT_LT(ColonnesEncrees(serreQt).first, 3);
  // The margins form: the text starts AMargeHorizontale in and AMargeHaut down.
  QImage marges(80, 30, QImage::Format_RGB32);
  marges.fill(Qt::white);
  QPainter pm(&marges);
  pm.setFont(police);
  pm.setPen(Qt::black);
  DessinerTexteTransparent(pm, marges.rect(), 12, 9, "Haut", Qt::AlignLeft | Qt::AlignTop);
  pm.end();
  EXPECT_NEAR(ColonnesEncrees(marges).first, 12, 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_GE(qGray(marges.pixel(x, y)), 128) << x << ", " << y;
  essai::EnregistrerCapture(eperluette.scaled(240, 64), "texte_eperluette");
  essai::EnregistrerCapture(serre.scaled(serre.width() * 4, 64), "texte_serre");
}

TEST_F(AffichageDessins, BoutonEtComboRetailles) {
  QPushButton bouton;
  TKvRetaillageObjet::RetaillerBoutonPourTexte(bouton, "OK", true);
  EXPECT_EQ(bouton.width(), 75);
  EXPECT_EQ(bouton.height(), 26);
  const QString long_ = "Un texte de bouton assez long";
  TKvRetaillageObjet::RetaillerBoutonPourTexte(bouton, long_, true);
  EXPECT_EQ(bouton.width(), QFontMetrics(QFont("Arial", 8)).horizontalAdvance(long_) + 30);
  QComboBox combo;
  combo.addItems({"court", "un élément plus large", "moyen"});
  TKvRetaillageObjet::RetaillerComboFonctionContenu(combo, true);
  EXPECT_TRUE(combo.font().bold());
  EXPECT_EQ(combo.height(), 20);
  EXPECT_EQ(combo.width(), QFontMetrics(combo.font()).horizontalAdvance("un élément plus large") + 25);
}

TEST_F(AffichageDessins, Hachures) {
  QImage image(60, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  TKvDessinerObjet::DessinerHachures(image, QRect(5, 5, 50, 20), 3, 1, QColor(0, 0, 128));
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 128));
  EXPECT_EQ(image.pixel(6, 5), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(55, 5), qRgb(255, 255, 255));
  essai::EnregistrerCapture(image.scaled(240, 120), "hachures");
}

TEST_F(AffichageDessins, Degrades) {
  QImage image(20, 12, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  // Red ($000000FF) to blue ($00FF0000) over 10 columns; the rectangle's position is not used.
  TKvDessinerObjet::DrawGradient(p, QRect(5, 5, 10, 4), 1, {0x0000FF, 0xFF0000}, true);
  p.end();
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(0, 3), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(5, 2), qRgb(127, 0, 127));
  EXPECT_EQ(image.pixel(9, 1), qRgb(25, 0, 229));
  EXPECT_EQ(image.pixel(10, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, 4), qRgb(255, 255, 255));
  QImage vertical(12, 9, QImage::Format_RGB32);
  vertical.fill(Qt::white);
  QPainter pv(&vertical);
  TKvDessinerObjet::DrawGradient(pv, vertical.rect(), 3, {0x000000, 0xFFFFFF, 0x000000, 0x00FF00}, false);
  for (const auto& [y, gris] : {std::pair{0, 0}, {1, 85}, {3, 255}, {6, 0}, {7, 0}})
    EXPECT_EQ(qGreen(vertical.pixel(4, y)), y == 7 ? 85 : gris) << y;
  EXPECT_EQ(qRed(vertical.pixel(4, 7)), 0);
  EXPECT_THROW(TKvDessinerObjet::DrawGradient(pv, vertical.rect(), 1, {0x000000, -16}, false), ERangeError);
  EXPECT_THROW(TKvDessinerObjet::DrawGradient(pv, vertical.rect(), 2, {0x000000, 0xFFFFFF}, false), ERangeError);
  EXPECT_THROW(TKvDessinerObjet::DrawGradient(pv, vertical.rect(), 0, {0x000000}, false), ERangeError);
  pv.end();
  essai::EnregistrerCapture(image.scaled(160, 96), "degrade_horizontal");
}

// Left half red, right half blue.
class TParentDeuxCouleurs : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(0, 0, width() / 2, height(), Qt::red);
    p.fillRect(width() / 2, 0, width() - width() / 2, height(), Qt::blue);
  }
};

TEST_F(AffichageDessins, TransparenceParLeParent) {
  TParentDeuxCouleurs parent;
  parent.resize(40, 20);
  QPalette palette = parent.palette();
  palette.setColor(QPalette::Window, Qt::green);
  parent.setPalette(palette);
  QWidget enfant(&parent);
  enfant.setGeometry(10, 5, 20, 10);
  auto rendu = [&](const QWidget& controle, bool peindre) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    TKvDessinerObjet::DoTrans(p, controle, peindre);
    p.end();
    return image;
  };
  const QImage peint = rendu(enfant, true);
  for (int x = 0; x < 20; ++x)
    for (int y = 0; y < 10; ++y) ASSERT_EQ(peint.pixel(x, y), x < 10 ? qRgb(255, 0, 0) : qRgb(0, 0, 255)) << x;
  const QImage fond = rendu(enfant, false);
  EXPECT_EQ(fond.pixel(0, 0), qRgb(0, 255, 0));
  EXPECT_EQ(fond.pixel(19, 9), qRgb(0, 255, 0));
  EXPECT_EQ(rendu(parent, true).pixel(3, 3), qRgb(255, 255, 255));
  essai::EnregistrerCapture(peint.scaled(80, 40), "transparence");
}

}  // namespace
}  // namespace korvo
