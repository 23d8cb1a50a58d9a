// The wait windows: the value rules and the throttle on the window (test tick), the size rule and the text wrap, the
// options changed to the infinite gauge, the refused close, the interruption, the events left queued without
// OP_Interruptible, the windows disabled while shown and enabled again (also when the last reference goes while
// shown), FairePatienter on failure; the infinite gauge on a test clock; the screenshots.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <stdexcept>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/AttenteSynchroneFenetree.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvFichePatience.h"
#include "Librairies/DialoguesKorvo/KvGaugeInfinie.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/Patience.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/FairePatienter.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"
#include "platform/BoucleEvenements.h"

namespace korvo {
namespace {

class Patience : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FTickPrecedent = DefinirTickProgression([this] { return FTick; });
    FHorlogePrecedente = TKvGaugeInfinie::DefinirHorloge([this] { return FHorloge; });
  }
  void TearDown() override {
    DefinirTickProgression(FTickPrecedent);
    TKvGaugeInfinie::DefinirHorloge(FHorlogePrecedente);
  }
  TRef<IProgression> Fenetre(TypeOptionsProgression AOptions, const std::string& ATexte = "Copie des fichiers",
                             TKvbsSkinData* ASkin = nullptr) {
    TRef<IProgression> p;
    CreerFenetrePatience(nullptr, ATexte, AOptions, ASkin, p);
    return p;
  }
  static TKvSkinPatience* Fiche(const TRef<IProgression>& AProgression) {
    return dynamic_cast<TKvSkinPatience*>(AProgression.get());
  }
  uint32_t FTick = 1000;
  int64_t FHorloge = 0;
  std::function<uint32_t()> FTickPrecedent;
  THorlogeGauge FHorlogePrecedente;
};

TEST_F(Patience, ValeursEtRafraichissementsLimites) {
  const TRef<IProgression> p = Fenetre(OP_Pourcentage);
  TKvSkinPatience* f = Fiche(p);
  ASSERT_NE(f, nullptr);
  const int depart = f->NombreRafraichissements();
  // An unchanged value refreshes nothing; a write does not clamp.
  p->SetValeur(0);
  EXPECT_EQ(f->NombreRafraichissements(), depart);
  p->SetValeur(300);
  EXPECT_EQ(p->GetValeur(), 300u);
  EXPECT_EQ(f->NombreRafraichissements(), depart + 1);
  // Steps within 250 ms only store; the step reaching the maximum is shown.
  p->SetValeurMin(0);
  const int apresMin = f->NombreRafraichissements();
  p->Progresser(10);
  p->Progresser(10);
  FTick += 250;
  p->Progresser(10);
  EXPECT_EQ(f->NombreRafraichissements(), apresMin);
  EXPECT_EQ(f->Jauge()->value(), 0);
  FTick += 1;
  p->Progresser(10);
  EXPECT_EQ(f->NombreRafraichissements(), apresMin + 1);
  EXPECT_EQ(f->Jauge()->value(), 40);
  p->Progresser(500);
  EXPECT_EQ(p->GetValeur(), 100u);
  EXPECT_EQ(f->NombreRafraichissements(), apresMin + 2);
  EXPECT_EQ(f->Jauge()->value(), 100);
  // The tick's wrap refreshes.
  p->SetValeurMin(0);
  f->Limiteur().SetDernier(0xFFFFFF00u);
  FTick = 0x10;
  const int avantWrap = f->NombreRafraichissements();
  p->Progresser(1);
  EXPECT_EQ(f->NombreRafraichissements(), avantWrap + 1);
}

TEST_F(Patience, TexteDeProgression) {
  struct TCas {
    TypeOptionsProgression Options;
    const char* Attendu;
  };
  for (const TCas& c :
       {TCas{OP_TexteProgression | OP_Restant, "70"}, TCas{OP_TexteProgression | OP_Restant | OP_Decroissant, "30"}}) {
    const TRef<IProgression> p = Fenetre(c.Options);
    p->SetValeurMax(100);
    p->SetValeur(30);
    FTick += 1000;
    p->Progresser(0);
    EXPECT_EQ(Fiche(p)->Jauge()->format().toStdString(), c.Attendu);
    EXPECT_TRUE(Fiche(p)->Jauge()->isTextVisible());
  }
}

TEST_F(Patience, TailleEtTitresQuiPassentALaLigne) {
  const TRef<IProgression> p = Fenetre(0, "Court");
  TKvSkinPatience* f = Fiche(p);
  EXPECT_EQ(f->ClientWidth(), 400);
  EXPECT_EQ(f->ClientHeight(), 80);
  EXPECT_EQ(f->LabelTitre()->width(), 316);
  const int hauteur = f->ClientHeight();
  p->SetTitre(std::string(40, 'W') + " " + std::string(40, 'W') + " " + std::string(40, 'W') + " fin");
  EXPECT_EQ(f->LabelTitre()->width(), 316);
  EXPECT_GT(f->LabelTitre()->height(), 2 * f->LabelTitre()->fontMetrics().height());
  EXPECT_GT(f->ClientHeight(), hauteur);
  EXPECT_GE(f->ClientWidth(), 400);
  EXPECT_EQ(f->ClientWidth(), std::max(400, 316 + f->ClientHeight() + 4));
}

TEST_F(Patience, OptionsVersJaugeInfinie) {
  const TRef<IProgression> p = Fenetre(OP_Pourcentage);
  TKvSkinPatience* f = Fiche(p);
  p->Afficher();
  const QSize taille = f->size();
  EXPECT_FALSE(f->JaugeInfinie()->Anime());
  p->SetOptions(OP_JaugeInfinie);
  EXPECT_TRUE(f->JaugeInfinie()->Anime());
  EXPECT_TRUE(f->JaugeInfinie()->isVisible());
  EXPECT_FALSE(f->Jauge()->isVisible());
  EXPECT_EQ(f->size(), taille);
  p->Masquer();
}

TEST_F(Patience, FermetureRefuseeEtInterruption) {
  const TRef<IProgression> p = Fenetre(OP_Interruptible);
  TKvSkinPatience* f = Fiche(p);
  p->Afficher();
  QCloseEvent fermeture;
  QApplication::sendEvent(f, &fermeture);
  EXPECT_FALSE(fermeture.isAccepted());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->RequeteFenetreDesactivable());
  EXPECT_FALSE(p->EstInterrompu());
  ASSERT_TRUE(f->BoutonInterrompre()->isVisible());
  f->BoutonInterrompre()->ExecuterClic();
  EXPECT_TRUE(p->EstInterrompu());
  p->Masquer();
  p->Afficher();
  EXPECT_TRUE(p->EstInterrompu());
  p->Masquer();
  EXPECT_FALSE(Fiche(Fenetre(0))->RequeteFenetreDesactivable());
}

// A posted event is processed by a throttled step only with OP_Interruptible.
TEST_F(Patience, EvenementsTraitesSeulementSiInterruptible) {
  for (const bool interruptible : {false, true}) {
    const TRef<IProgression> p = Fenetre(interruptible ? OP_Interruptible : 0);
    p->Afficher();
    int traites = 0;
    QObject cible;
    QMetaObject::invokeMethod(
        &cible, [&] { ++traites; }, Qt::QueuedConnection);
    for (int i = 0; i < 5; ++i) {
      FTick += 300;
      p->Progresser(1);
    }
    EXPECT_EQ(traites, interruptible ? 1 : 0) << interruptible;
    p->Masquer();
    QCoreApplication::processEvents();
    EXPECT_EQ(traites, 1);
  }
}

TEST_F(Patience, FenetresDesactiveesPuisReactivees) {
  QWidget autre;
  autre.show();
  QWidget dejaInactive;
  dejaInactive.setEnabled(false);
  dejaInactive.show();
  {
    const TRef<IProgression> p = Fenetre(0);
    p->Afficher();
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_TRUE(Fiche(p)->isEnabled());
    p->Masquer();
    EXPECT_TRUE(autre.isEnabled());
    EXPECT_FALSE(dejaInactive.isEnabled());
    p->Afficher();
    EXPECT_FALSE(autre.isEnabled());
    // The last reference goes while shown: hidden, and the windows it disabled are enabled again.
  }
  EXPECT_TRUE(autre.isEnabled());
  EXPECT_FALSE(dejaInactive.isEnabled());
}

TEST_F(Patience, HorlogePartageeRetenueTantQueMontree) {
  const TRef<IProgression> a = Fenetre(OP_Pourcentage);
  EXPECT_FALSE(HorlogeProgressionRetenue());
  a->Afficher();
  a->Afficher();
  EXPECT_TRUE(HorlogeProgressionRetenue());
  {
    const TRef<IProgression> b = Fenetre(0);
    b->Afficher();
    a->Masquer();
    EXPECT_TRUE(HorlogeProgressionRetenue());
    // b goes while shown: its hold goes with it.
  }
  EXPECT_FALSE(HorlogeProgressionRetenue());
}

TEST_F(Patience, FairePatienterMasqueEtLibereSurErreur) {
  InstallerPatienceFenetree({});
  QWidget autre;
  autre.show();
  bool affichee = false;
  EXPECT_THROW(FairePatienter("Calcul",
                              [&] {
                                affichee = !autre.isEnabled();
                                throw std::runtime_error("panne");
                              }),
               std::runtime_error);
  EXPECT_TRUE(affichee);
  EXPECT_TRUE(autre.isEnabled());
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TKvMerePatience*>(w), nullptr);
  // The instantiator hands out the skinned window, not shown.
  const TRef<IProgression> p = CreerProgression("Sauvegarde", OP_Pourcentage);
  ASSERT_NE(Fiche(p), nullptr);
  EXPECT_FALSE(Fiche(p)->isVisible());
  DesinstallerPatienceFenetree();
  EXPECT_EQ(Fiche(CreerProgression("X")), nullptr);
}

TEST_F(Patience, JaugeInfinieCarresEtRedemarrage) {
  QWidget fenetre;
  fenetre.resize(200, 40);
  auto* jauge = new TKvGaugeInfinie(&fenetre);
  jauge->SetPicture({});
  jauge->setGeometry(0, 0, 100, 16);
  jauge->SetNbImage(3);
  jauge->SetStartAuto(true);
  fenetre.show();
  jauge->hide();
  jauge->show();
  ASSERT_TRUE(jauge->Anime());
  EXPECT_EQ(jauge->LargeurCarre(), 12);
  EXPECT_EQ(jauge->HauteurCarre(), 12);
  EXPECT_EQ(jauge->Position(), 2);
  FHorloge += 120;
  EXPECT_EQ(jauge->Position(), 14);
  // Reaching 98 (width − 2) restarts at 2 − 3 × 14.
  FHorloge += 830;
  EXPECT_EQ(jauge->Position(), 97);
  FHorloge += 10;
  EXPECT_EQ(jauge->Position(), -40);
  // Hiding the window does not stop it, hiding the gauge does; the start resumes at 2.
  fenetre.hide();
  EXPECT_TRUE(jauge->Anime());
  fenetre.show();
  jauge->hide();
  EXPECT_FALSE(jauge->Anime());
  FHorloge += 500;
  jauge->show();
  EXPECT_EQ(jauge->Position(), 2);
}

TEST_F(Patience, JaugeInfinieStartAutoEtCouleur) {
  QWidget fenetre;
  auto* jauge = new TKvGaugeInfinie(&fenetre);
  fenetre.show();
  ASSERT_FALSE(jauge->Picture().isNull());
  EXPECT_EQ(jauge->height(), jauge->Picture().height() + 4);
  jauge->SetStartAuto(true);
  EXPECT_FALSE(jauge->Anime());
  jauge->hide();
  jauge->show();
  EXPECT_TRUE(jauge->Anime());
  // The dominant colour as Couleur leaves the picture; another one recolours it.
  const QImage avant = jauge->Picture();
  jauge->SetChangeCouleurPicture(true);
  const TColor dominante = TUtilitairesCouleur::CouleurDominante(avant);
  jauge->SetCouleur(0x123456);
  jauge->SetCouleur(dominante);
  const QImage rouge = jauge->Picture();
  jauge->SetCouleur(TUtilitairesCouleur::CouleurDominante(rouge));
  EXPECT_EQ(jauge->Picture(), rouge);
  EXPECT_NE(rouge, QImage());
}

TEST_F(Patience, Captures) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  struct TCas {
    TypeOptionsProgression Options;
    const char* Nom;
  };
  for (const TCas& c : {TCas{OP_Pourcentage, "patience_pourcentage"}, TCas{OP_JaugeInfinie, "patience_infinie"},
                        TCas{OP_Interruptible | OP_TexteInfo | OP_TexteProgression, "patience_interruptible"}}) {
    const TRef<IProgression> p = Fenetre(c.Options, "Export des cours au format iCalendar", skin.get());
    p->SetTexteInfoProgression("Classe 3e B");
    p->Afficher();
    p->SetValeurMax(100);
    p->SetValeur(100);
    p->SetValeur(42);
    FTick += 1000;
    FHorloge += 300;
    p->Progresser(0);
    if (c.Options & OP_JaugeInfinie) {
      // The squares of the picture, recoloured red, are in the frame.
      const QImage jauge = Fiche(p)->JaugeInfinie()->grab().toImage();
      int rouges = 0;
      for (int y = 0; y < jauge.height(); ++y)
        for (int x = 0; x < jauge.width(); ++x) {
          const QColor px = jauge.pixelColor(x, y);
          rouges += px.red() > 180 && px.green() < 90 && px.blue() < 90;
        }
      EXPECT_GT(rouges, 50);
    }
    essai::EnregistrerCapture(*Fiche(p), c.Nom);
    p->Masquer();
  }
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

class Patienter : public essai::TEssaiQt {};

TEST_F(Patienter, FairePatienterStandardEtCapture) {
  QWidget autre;
  autre.show();
  bool desactivee = false;
  EXPECT_THROW(FairePatienterStandard("Chargement du planning",
                                      [&] {
                                        desactivee = !autre.isEnabled();
                                        throw std::runtime_error("panne");
                                      }),
               std::runtime_error);
  EXPECT_TRUE(desactivee);
  EXPECT_TRUE(autre.isEnabled());
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TPatienter*>(w), nullptr);
  // A long text widens the window to the text plus 16 pixels.
  TPatienter court(nullptr, "Patience");
  EXPECT_EQ(court.width(), 172);
  TPatienter large(nullptr, "Recherche des matières personnalisées en cours");
  EXPECT_GT(large.width(), 172);
  large.show();
  essai::EnregistrerCapture(large, "patienter");
}

}  // namespace
}  // namespace korvo

namespace korvo {
namespace {

class AttenteFenetree : public essai::TEssaiQt {};

// During a synchronous wait every window but the interruptible wait window is disabled, a wait window comes after
// 1,500 ms, and everything is enabled again afterwards.
TEST_F(AttenteFenetree, DesactivationEtFenetreApres1500ms) {
  uint32_t tick = 5000;
  const auto tickPrecedent = DefinirTickProgression([&] { return tick; });
  InstallerAttenteSynchroneFenetree();
  TRef<IProgression> interruptible;
  CreerFenetrePatience(nullptr, "Import", OP_Interruptible, nullptr, interruptible);
  interruptible->Afficher();
  QWidget a, b;
  a.show();
  b.show();
  auto fenetresAttente = [&] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && dynamic_cast<TKvMerePatience*>(w) && w != dynamic_cast<QWidget*>(interruptible.get())) ++n;
    return n;
  };
  int tours = 0;
  bool desactivees = false, interruptibleActive = false;
  std::vector<int> fenetres;
  TAttenteSynchrone::Attendre(
      [&] {
        if (tours > 0) {
          desactivees = !a.isEnabled() && !b.isEnabled();
          interruptibleActive = dynamic_cast<QWidget*>(interruptible.get())->isEnabled();
          fenetres.push_back(fenetresAttente());
        }
        tick += 600;
        plateforme::TBoucleEvenements::Principale().Poster([] {});
        return ++tours == 5;
      },
      "essai");
  EXPECT_TRUE(desactivees);
  EXPECT_TRUE(interruptibleActive);
  // Waited 0, 600, 1200 ms: none yet; at 1800 ms, one.
  EXPECT_EQ(fenetres, (std::vector<int>{0, 0, 0, 1}));
  EXPECT_TRUE(a.isEnabled());
  EXPECT_TRUE(b.isEnabled());
  EXPECT_EQ(fenetresAttente(), 0);
  interruptible->Masquer();
  DesinstallerAttenteSynchroneFenetree();
  DefinirTickProgression(tickPrecedent);
}

}  // namespace
}  // namespace korvo
