// The floating text popup and the linked lists: list routines at their edges, the placement table over two monitors,
// the bubble's radius, region and size, the colour marker, multi-line widths; bubbles with the pointer left and right
// (screenshots).
#include <gtest/gtest.h>

#include <QtGui/QPainter>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/ListeChainee.h"
#include "Librairies/DialoguesKorvo/PlacementFantome.h"
#include "Librairies/DialoguesKorvo/VclFanto.h"

namespace korvo {
namespace {

class Fantome : public essai::TEssaiQt {};

std::vector<std::string> Contenu(const TListeChainee<std::string>* AListe) {
  std::vector<std::string> v;
  for (auto* n = AListe->Premier(); n; n = n->Suivant) v.push_back(n->Donnee);
  // The backward links agree.
  std::vector<std::string> arriere;
  for (auto* n = AListe->Dernier(); n; n = n->Precedent) arriere.insert(arriere.begin(), n->Donnee);
  EXPECT_EQ(v, arriere);
  return v;
}

TEST(ListeChainee, Routines) {
  auto liste = ListeCreer<std::string>();
  EXPECT_EQ(ListeNombre(liste.get()), 0);
  EXPECT_EQ(ListeExtraire(1, liste.get()), nullptr);
  auto* a = ListeInserer(NoeudCreer<std::string>("a"), 3, liste.get());  // empty list: at the front
  auto* b = ListeInserer(NoeudCreer<std::string>("b"), 2, liste.get());
  EXPECT_EQ(Contenu(liste.get()), (std::vector<std::string>{"a", "b"}));
  // At 5 in a list of two: appended.
  auto* c = ListeInserer(NoeudCreer<std::string>("c"), 5, liste.get());
  EXPECT_EQ(ListePosition(c, liste.get()), 3);
  ListeInserer(NoeudCreer<std::string>("z"), 1, liste.get());
  ListeInserer(NoeudCreer<std::string>("m"), 3, liste.get());
  EXPECT_EQ(Contenu(liste.get()), (std::vector<std::string>{"z", "a", "m", "b", "c"}));
  EXPECT_EQ(ListeElement(4, liste.get()), b);
  EXPECT_EQ(ListeElement(0, liste.get()), nullptr);
  EXPECT_EQ(ListeElement(6, liste.get()), nullptr);
  EXPECT_TRUE(ListeContient(a, liste.get()));

  // Removed: links nil, no longer in the list; a node of another list is left alone.
  std::unique_ptr<TNoeudListe<std::string>> retire = ListeRetirer(a, liste.get());
  ASSERT_EQ(retire.get(), a);
  EXPECT_EQ(a->Suivant, nullptr);
  EXPECT_EQ(a->Precedent, nullptr);
  EXPECT_FALSE(ListeContient(a, liste.get()));
  EXPECT_EQ(ListePosition(a, liste.get()), 0);
  auto autre = ListeCreer<std::string>();
  EXPECT_EQ(ListeRetirer(b, autre.get()), nullptr);
  NoeudDetruire(b, autre.get());
  EXPECT_TRUE(ListeContient(b, liste.get()));
  NoeudDetruire(b, liste.get());
  EXPECT_EQ(Contenu(liste.get()), (std::vector<std::string>{"z", "m", "c"}));
  auto extrait = ListeExtraire(3, liste.get());
  ASSERT_NE(extrait, nullptr);
  EXPECT_EQ(extrait->Donnee, "c");
  EXPECT_EQ(liste->Dernier()->Donnee, "m");

  // ListeExtraire(3) of a list of two gives nil.
  EXPECT_EQ(ListeNombre(liste.get()), 2);
  EXPECT_EQ(ListeExtraire(3, liste.get()), nullptr);
  // Destroying the list frees its nodes (the sanitizer's leak check); the reference becomes nil.
  ListeInserer(std::move(retire), 1, liste.get());
  ListeDetruire(liste);
  EXPECT_EQ(liste, nullptr);
  ListeDetruire(liste);
  EXPECT_EQ(ListeNombre(liste.get()), 0);
}

TEST(PlacementFantome, RayonEtTableSurDeuxMoniteurs) {
  EXPECT_EQ(RayonBulle(80, 10), 10);
  EXPECT_EQ(RayonBulle(12, 30), 12);
  EXPECT_EQ(RayonBulle(80, 30), 16);

  struct Cas {
    const char* nom;
    TPointControle point;
    bool bulle, pointeur, dessous, ajuster;
    TPlacementFantome attendu;
  };
  // Monitor 1: (0, 0)-(1920, 1080); monitor 2 to its right, (1920, 0)-(3200, 1024). Popup 132 x 30, text 100 wide.
  const std::vector<Cas> cas = {
      {"room on the right", {100, 100}, true, true, false, true, {100, 83, 126, false}},
      {"too wide: pointer right, opens leftwards", {1850, 500}, true, true, false, true, {1724, 483, 126, true}},
      {"same on the second monitor", {3150, 500}, true, true, false, true, {3024, 483, 126, true}},
      {"no adjustment: pushed left, pointer left", {1850, 500}, true, true, false, false, {1785, 483, 126, false}},
      {"below, at the bottom edge", {100, 1070}, true, true, true, true, {100, 1047, 126, false}},
      {"below, without pointer", {500, 200}, true, false, true, false, {500, 200, 126, false}},
      {"above the monitors: the nearest one", {2000, -50}, true, false, false, true, {2000, 22, 126, false}},
      {"second monitor's shorter bottom", {2500, 1010}, true, false, true, true, {2500, 991, 126, false}},
      {"left of the desktop", {-40, 100}, true, false, true, false, {3, 100, 126, false}},
      {"desktop, below", {100, 100}, false, false, true, false, {103, 103, 110, false}},
      {"desktop, right edge", {3150, 100}, false, false, true, true, {3065, 103, 110, false}},
      {"desktop, above", {100, 100}, false, false, false, false, {103, 78, 110, false}},
  };
  for (const Cas& c : cas) {
    TDemandePlacementFantome d;
    d.Point = c.point;
    d.Largeur = 132;
    d.Hauteur = 30;
    d.LargeurTexte = 100;
    d.ModeBulle = c.bulle;
    d.AvecPointeur = c.pointeur;
    d.Dessous = c.dessous;
    d.Ajuster = c.ajuster;
    d.Moniteurs = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    d.Bureau = {0, 0, 3200, 1080};
    const TPlacementFantome r = PlacerFantome(d);
    EXPECT_EQ(r, c.attendu) << c.nom << ": " << r.Left << ", " << r.Top << ", " << r.Largeur << ", "
                            << r.PointeurADroite;
  }
}

class TMesureurSeptPixels : public TMesureurTexte {
 public:
  int LargeurTexte(const QString& ATexte) const override { return 7 * static_cast<int>(ATexte.size()); }
};

// The popup as it shows: its picture with the pixels outside its mask white.
QImage VueMasquee(TFantome& AFantome) {
  QImage image = AFantome.grab().toImage();
  const QRegion masque = AFantome.mask();
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (!masque.isEmpty() && !masque.contains(QPoint(x, y))) image.setPixelColor(x, y, Qt::white);
  return image;
}

TEST_F(Fantome, BullesCouleursEtLargeurs) {
  const TMesureurSeptPixels fixe;
  EXPECT_EQ(LargeurTexteMultiligne(&fixe, "ab\r\nabcd\r\nc"), 28);
  EXPECT_EQ(LargeurTexteMultiligne(&fixe, "abc"), 21);
  EXPECT_EQ(LargeurTexteMultiligne(nullptr, "abc"), 0);

  TFantome normal;
  EXPECT_EQ(normal.size(), QSize(132, 23));
  EXPECT_TRUE(normal.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(normal.windowFlags() & Qt::FramelessWindowHint);
  normal.SetCaption("Cours de mathématiques");
  EXPECT_EQ(normal.TailleVoulue(), QSize(132, 23));
  normal.Encadre = true;
  const QRect bornes =
      normal.fontMetrics().boundingRect(QRect(0, 0, 132, 100000), Qt::TextWordWrap, "Cours de mathématiques");
  EXPECT_EQ(normal.TailleVoulue(), QSize(bornes.width() + 6, bornes.height() + 4));

  // Bubbles, pointer left then right: size, region, outline.
  std::vector<QImage> vues;
  for (bool droite : {false, true}) {
    TFantome bulle;
    bulle.SetCaption("Salle 12\r\nBâtiment B");
    bulle.AvecPointeur = true;
    bulle.SetModeBulle(true);
    bulle.SetPointeurADroite(droite);
    bulle.move(400, 300);
    bulle.Ajuster();
    const QRect b =
        bulle.fontMetrics().boundingRect(QRect(0, 0, 132, 100000), Qt::TextWordWrap, "Salle 12\r\nBâtiment B");
    EXPECT_EQ(bulle.size(), QSize(b.width() + 27, b.height() + 9));
    // Pointer on the right: the right edge stays.
    if (droite)
      EXPECT_EQ(bulle.geometry().right(), 400 + 132 - 1);
    else
      EXPECT_EQ(bulle.x(), 400);
    const QImage vue = VueMasquee(bulle);
    const int W = bulle.width(), H = bulle.height();
    const QRegion masque = bulle.mask();
    EXPECT_FALSE(masque.contains(QPoint(droite ? 0 : 5, 0)));
    EXPECT_TRUE(masque.contains(QPoint(W / 2, H / 2)));
    EXPECT_TRUE(masque.contains(droite ? QPoint(W - 2, H - 2) : QPoint(1, H - 2)));
    EXPECT_FALSE(masque.contains(droite ? QPoint(1, H - 2) : QPoint(W - 2, H - 2)));
    EXPECT_EQ(vue.pixelColor(W / 2, 0), QColor(Qt::black));
    vues.push_back(vue);
  }
  QImage planche(vues[0].width() + vues[1].width() + 30, std::max(vues[0].height(), vues[1].height()) + 20,
                 QImage::Format_RGB32);
  planche.fill(Qt::white);
  {
    QPainter p(&planche);
    p.drawImage(10, 10, vues[0]);
    p.drawImage(20 + vues[0].width(), 10, vues[1]);
  }
  essai::EnregistrerCapture(planche.scaled(planche.size() * 2), "bulles");

  // The marker: yellow with black text inside the test rectangle, red with white outside.
  TFantome marque;
  marque.SetCaption("Déplacer");
  AfficherFantomeCouleur(marque, QPoint(50, 60), QPoint(10, 10), 20, 30);
  EXPECT_EQ(marque.palette().color(QPalette::Window), QColor(255, 255, 0));
  EXPECT_EQ(marque.palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(marque.grab().toImage().pixelColor(3, 3), QColor(255, 255, 0));
  EXPECT_EQ(marque.pos(), QPoint(53, 60 - 23 * 3 / 4));  // not adjusted, three quarters of its height above
  AfficherFantomeCouleur(marque, QPoint(50, 60), QPoint(30, 10), 20, 30);
  EXPECT_EQ(marque.palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(marque.palette().color(QPalette::WindowText), QColor(Qt::white));
  essai::EnregistrerCapture(marque, "marqueur_rouge");

  auto libre = std::make_unique<TFantome>();
  libre->show();
  LibererFantome(libre);
  EXPECT_EQ(libre, nullptr);
  LibererFantome(libre);
}

}  // namespace
}  // namespace korvo
