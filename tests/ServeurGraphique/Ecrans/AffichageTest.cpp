// The display model: addresses and lookups as one table, typed collections, colours by kind of element, the
// display's owned and borrowed images and its menu bitmap.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <string>

#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"

namespace korvo {
namespace {

class TGroupesEssai : public TGroupesDeTravail {
 public:
  TGroupesEssai() : TGroupesDeTravail(nullptr) {}
  void OnQueryActivation(TObjetAffichage*, intptr_t, bool& AAccepter) override { AAccepter = true; }
};

TJeuxCouleurs Jeu() {
  TJeuxCouleurs jeu;
  jeu.CouleurLight = 0x01;
  jeu.CouleurLegere = 0x02;
  jeu.CouleurLegere2 = 0x03;
  jeu.CouleurClaire = 0x04;
  jeu.CouleurMoyen1 = 0x05;
  jeu.CouleurMoyen2 = 0x06;
  jeu.CouleurFoncee = 0x07;
  jeu.CouleurSombre = 0x08;
  return jeu;
}

// PRINCIPAL (PLANGS: LISTE, CARTE; SECU) and ADMIN (USERS).
struct TArbre {
  TGroupesEssai Groupes;
  TGroupeDeTravail* Principal = Creer<TGroupeDeTravail>(&Groupes, "PRINCIPAL").release();
  TGroupeDeTravail* Admin = Creer<TGroupeDeTravail>(&Groupes, "ADMIN").release();
  TOnglet* Plangs = Creer<TOnglet>(Principal->Onglets(), "PLANGS").release();
  TOnglet* Secu = Creer<TOnglet>(Principal->Onglets(), "SECU").release();
  TOnglet* Users = Creer<TOnglet>(Admin->Onglets(), "USERS").release();
  TAffichage* Liste = Creer<TAffichage>(Plangs->Affichages(), "LISTE").release();
  TAffichage* Carte = Creer<TAffichage>(Plangs->Affichages(), "CARTE").release();
  TArbre() {
    Principal->SetJeuCouleurs(Jeu());
    Principal->Onglets()->SetOngletCourant(Plangs);
    Plangs->Affichages()->SetAffichageCourant(Carte);
  }
};

TEST(ModeleAffichage, AdressesEtRecherches) {
  TArbre a;
  struct TCas {
    const char* Nom;
    std::string Obtenu;
    std::string Attendu;
  };
  auto nom = [](TObjetAffichage* o) { return o ? o->GetIdent() : std::string("nil"); };
  const TCas cas[] = {
      {"adresse sans affichage", TGroupesDeTravail::Adresse("PRINCIPAL", "PLANGS", ""), "PRINCIPAL.PLANGS"},
      {"adresse complete", TGroupesDeTravail::Adresse("PRINCIPAL", "PLANGS", "LISTE"), "PRINCIPAL.PLANGS.LISTE"},
      {"adresse sans onglet", TGroupesDeTravail::Adresse("PRINCIPAL", "", "LISTE"), "PRINCIPAL"},
      {"onglet d'une partie", nom(a.Groupes.OngletFromAdresse("PRINCIPAL")), "nil"},
      {"onglet", nom(a.Groupes.OngletFromAdresse("PRINCIPAL.SECU")), "SECU"},
      {"onglet, casse ignoree", nom(a.Groupes.OngletFromAdresse("principal.Plangs")), "PLANGS"},
      {"onglet d'un autre groupe", nom(a.Groupes.OngletFromAdresse("PRINCIPAL.USERS")), "nil"},
      {"affichage d'une adresse groupe.onglet", nom(a.Groupes.AffichageFromAdresse("PRINCIPAL.PLANGS")), "nil"},
      {"affichage", nom(a.Groupes.AffichageFromAdresse("PRINCIPAL.PLANGS.LISTE")), "LISTE"},
      {"affichage, casse ignoree", nom(a.Groupes.AffichageFromAdresse("Principal.plangs.liste")), "LISTE"},
      {"affichage absent", nom(a.Groupes.AffichageFromAdresse("PRINCIPAL.PLANGS.RIEN")), "nil"},
      {"au-dela d'un affichage", nom(a.Groupes.AffichageFromAdresse("PRINCIPAL.PLANGS.LISTE.X")), "nil"},
      {"adresse vide", nom(a.Groupes.AffichageFromAdresse("")), "nil"},
      {"Onglet", nom(a.Groupes.Onglet("admin", "users")), "USERS"},
      {"Onglet d'un groupe absent", nom(a.Groupes.Onglet("RIEN", "USERS")), "nil"},
      {"Affichage, onglet et affichage courants", nom(a.Groupes.Affichage("PRINCIPAL", "", "")), "CARTE"},
      {"Affichage nomme", nom(a.Groupes.Affichage("PRINCIPAL", "PLANGS", "liste")), "LISTE"},
      {"Affichage sans onglet courant", nom(a.Groupes.Affichage("ADMIN", "", "")), "nil"},
      {"Affichage d'un onglet vide", nom(a.Groupes.Affichage("PRINCIPAL", "SECU", "")), "nil"},
      {"groupe par position hors plage", nom(a.Groupes.GetItemFromIndex(2)), "nil"},
      {"groupe par position", nom(a.Groupes.GetItemFromIndex(1)), "ADMIN"},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Obtenu, c.Attendu) << c.Nom;
  // A tab of an id already present is refused: it stays outside the collection.
  auto double_ = Creer<TOnglet>(a.Principal->Onglets(), "plangs");
  EXPECT_EQ(double_->GetCollection(), nullptr);
  EXPECT_EQ(a.Principal->Onglets()->Nombre(), 2);
  EXPECT_EQ(a.Principal->GroupesDeTravail(), &a.Groupes);
  EXPECT_EQ(a.Plangs->GroupeDeTravail(), a.Principal);
}

TEST(ModeleAffichage, CouleursParGenre) {
  TArbre a;
  struct TCas {
    const char* Nom;
    TObjetAffichage* Objet;
    TColor Selectionne, Fond, Surbrillance, Claire;
  };
  TOnglets sansGroupe(nullptr);
  auto* ongletSeul = Creer<TOnglet>(&sansGroupe, "SEUL").release();
  TAffichages affichagesSeuls(nullptr);
  auto* affichageSeul = Creer<TAffichage>(&affichagesSeuls, "SEUL").release();
  const TCas cas[] = {
      {"groupe", a.Principal, 0x05, 0x05, 0x07, 0x01},
      {"onglet", a.Plangs, 0x08, 0x05, 0x07, 0x01},
      {"affichage", a.Liste, 0x05, kClBtnFace, kClHighlight, 0},
      {"onglet sans groupe", ongletSeul, 0, kClBtnFace, kClHighlight, kClHighlight},
      {"affichage sans groupe", affichageSeul, 0, kClBtnFace, kClHighlight, 0},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(CouleurSelectionne(c.Objet), c.Selectionne) << c.Nom;
    EXPECT_EQ(CouleurFond(c.Objet), c.Fond) << c.Nom;
    EXPECT_EQ(CouleurSurbrillance(c.Objet), c.Surbrillance) << c.Nom;
    EXPECT_EQ(CouleurClaire(c.Objet), c.Claire) << c.Nom;
  }
  // The colour set is read as a copy.
  TJeuxCouleurs copie = a.Principal->GetJeuCouleurs();
  copie.CouleurMoyen1 = 0x55;
  EXPECT_EQ(a.Principal->GetCouleurFond(), 0x05);
}

TEST(ModeleAffichage, ImagePossedeeEtEmpruntee) {
  TKvPngImage empruntee(QImage(10, 2, QImage::Format_ARGB32));
  {
    TAffichages affichages(nullptr);
    auto* affichage = Creer<TAffichage>(&affichages, "A").release();
    EXPECT_TRUE(affichage->PossedeImage());
    ASSERT_NE(affichage->GetImage(), nullptr);
    // The owned image is freed here, once (the sanitizers watch), and the borrowed one never.
    affichage->SetImage(&empruntee);
    EXPECT_FALSE(affichage->PossedeImage());
    EXPECT_EQ(affichage->GetImage(), &empruntee);
    affichage->SetImage(&empruntee);
  }
  EXPECT_EQ(empruntee.Image().width(), 10);
}

TEST(ModeleAffichage, BitmapCinquiemeCarre) {
  // A strip of six 4 × 4 squares: the fifth is blue with one pixel of alpha 0 and one half-transparent red one.
  QImage bande(24, 4, QImage::Format_ARGB32);
  bande.fill(qRgba(0, 255, 0, 255));
  for (int y = 0; y < 4; ++y)
    for (int x = 16; x < 20; ++x) bande.setPixel(x, y, qRgba(0, 0, 255, 255));
  bande.setPixel(17, 1, qRgba(10, 20, 30, 0));
  bande.setPixel(18, 2, qRgba(255, 0, 0, 128));
  TKvPngImage png(bande);
  TAffichages affichages(nullptr);
  auto* affichage = Creer<TAffichage>(&affichages, "A").release();
  affichage->SetImage(&png);
  const QImage* bitmap = affichage->GetBitmap();
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(bitmap, affichage->GetBitmap());  // built once
  EXPECT_EQ(bitmap->size(), QSize(4, 4));
  EXPECT_EQ(bitmap->depth(), 24);
  EXPECT_EQ(bitmap->pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(bitmap->pixel(1, 1), qRgb(255, 0, 255));  // alpha 0: the transparent colour
  EXPECT_EQ(bitmap->pixel(2, 2), qRgb(255, 0, 0));
  EXPECT_TRUE(affichage->Transparent());
  EXPECT_EQ(affichage->CouleurTransparente(), 0xFF00FF);
  EXPECT_EQ(BitmapObjet(affichage), bitmap);
  // A strip too short for a fifth square gives none; so does the empty owned image.
  TKvPngImage courte(QImage(8, 4, QImage::Format_ARGB32));
  affichage->SetImage(&courte);
  EXPECT_EQ(affichage->GetBitmap(), nullptr);
  auto* vide = Creer<TAffichage>(&affichages, "B").release();
  EXPECT_EQ(vide->GetBitmap(), nullptr);
}

}  // namespace
}  // namespace korvo
