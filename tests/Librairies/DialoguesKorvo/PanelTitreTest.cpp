// Title panels: the layout (buttons' slots from the right, the caption's overflow, the minimum height), maximise and
// restore in one slot, custom buttons, the help button's fallback, hover tracking, the bubble hints' timers, and the
// screenshots of the panels.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPanelTitre.h"
#include "Librairies/DialoguesKorvo/KvSkinPanelTitre.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"

namespace korvo {
namespace {

class PanelTitre : public essai::TEssaiQt {};
using B = TBoutonTitre;

TEST_F(PanelTitre, SansBoutonLegendeCourte22) {
  TKvPanelTitre panel;
  panel.resize(300, 40);
  panel.SetCaption("Élèves");
  EXPECT_EQ(panel.height(), 22);
  EXPECT_EQ(panel.Label()->x(), 8);
  EXPECT_EQ(panel.Label()->y(), 4);  // top alignment by default
}

TEST_F(PanelTitre, EmplacementsDepuisLaDroite) {
  TKvPanelTitre panel;
  panel.resize(300, 22);
  for (const B b : {B::Fermer, B::Maximiser, B::Configuration, B::Aide, B::PleinEcran}) panel.SetBouton(b, true);
  struct TCas {
    B Bouton;
    int Gauche;
  };
  for (const TCas c : {TCas{B::Fermer, 274}, TCas{B::PleinEcran, 248}, TCas{B::Maximiser, 222}, TCas{B::Restaurer, 222},
                       TCas{B::Configuration, 196}, TCas{B::Aide, 170}}) {
    const QWidget* w = panel.BoutonStandard(c.Bouton);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), QRect(c.Gauche, 2, 18, 18)) << static_cast<int>(c.Bouton);
  }
  EXPECT_EQ(panel.Label()->width(), 170 - 8);
}

TEST_F(PanelTitre, MaximiserEtRestaurerUnSeulVisibleDansUnEmplacement) {
  TKvPanelTitre panel;
  panel.resize(200, 22);
  panel.SetBoutonMaximiser(true);
  ASSERT_TRUE(panel.BoutonMaximiser());
  QWidget* maxi = panel.BoutonStandard(B::Maximiser);
  QWidget* resto = panel.BoutonStandard(B::Restaurer);
  for (const bool normal : {true, false, true}) {
    panel.AfficherBoutonMaximiser(normal);
    EXPECT_EQ(maxi->isVisibleTo(&panel), normal);
    EXPECT_EQ(resto->isVisibleTo(&panel), !normal);
    EXPECT_EQ(maxi->geometry(), resto->geometry());
    EXPECT_EQ(maxi->x(), 200 - 26);
  }
  panel.SetBoutonMaximiser(false);
  EXPECT_EQ(panel.BoutonStandard(B::Maximiser), nullptr);
  EXPECT_EQ(panel.BoutonStandard(B::Restaurer), nullptr);
}

TEST_F(PanelTitre, LegendeTropLargeBoutonsSousLaLegende) {
  TKvPanelTitre panel;
  panel.resize(160, 22);
  panel.SetBoutonFermer(true);
  panel.SetBoutonAide(true);
  int ancienne = -1, nouvelle = -1;
  panel.SurHauteurChange = [&](QWidget*, int AAncienne, int ANouvelle) { ancienne = AAncienne, nouvelle = ANouvelle; };
  panel.SetCaption("Emploi du temps de la classe de seconde générale et technologique");
  const int hLabel = panel.Label()->height();
  EXPECT_EQ(panel.BoutonStandard(B::Fermer)->y(), hLabel + 8);
  EXPECT_EQ(panel.BoutonStandard(B::Aide)->y(), hLabel + 8);
  EXPECT_GE(panel.height(), 28 + hLabel);
  EXPECT_EQ(ancienne, 22);
  EXPECT_EQ(nouvelle, panel.height());
}

TEST_F(PanelTitre, BoutonsPersoAjoutEtSuppression) {
  TKvPanelTitre panel;
  panel.resize(300, 22);
  panel.SetBoutonFermer(true);
  TKvFlatBoutonImage* a = panel.AjouterBoutonPerso(-1, "A");
  TKvFlatBoutonImage* x = panel.AjouterBoutonPerso(-1, "X");
  TKvFlatBoutonImage* z = panel.AjouterBoutonPerso(0, "Z");
  EXPECT_EQ(panel.NombreBoutonsPerso(), 3);
  EXPECT_EQ(panel.GetBoutonPerso("X"), x);
  // List order after the standard buttons: Z, A, X.
  EXPECT_EQ(z->x(), 300 - 52);
  EXPECT_EQ(a->x(), 300 - 78);
  EXPECT_EQ(x->x(), 300 - 104);
  panel.SupprimerBoutonPerso("X");
  EXPECT_EQ(panel.GetBoutonPerso("X"), nullptr);
  EXPECT_EQ(panel.NombreBoutonsPerso(), 2);
  panel.SupprimerBoutonPerso("X");  // nothing
  EXPECT_EQ(panel.NombreBoutonsPerso(), 2);
  EXPECT_EQ(panel.GetBoutonPerso("A"), a);
}

TEST_F(PanelTitre, AideSansMonsieurFicheAppelleOnAideClick) {
  TSingletonDictionnaireExtensions::ViderExtensions();
  TKvPanelTitre panel;
  panel.SetBoutonAide(true);
  panel.SetIdentifiantAide("FicheEleves");
  EXPECT_TRUE(panel.HintBoutonAide().isEmpty());
  int appels = 0;
  panel.OnAideClick = [&](QWidget* AEnvoyeur) {
    EXPECT_EQ(AEnvoyeur, &panel);
    ++appels;
  };
  panel.BoutonStandard(B::Aide)->Click();
  EXPECT_EQ(appels, 1);
  int fermer = 0;
  panel.SetBoutonFermer(true);
  panel.OnFermerClick = [&](QWidget*) { ++fermer; };
  panel.BoutonStandard(B::Fermer)->Click();
  EXPECT_EQ(fermer, 1);
}

TEST_F(PanelTitre, SuiviSourisChangementEntreBoutons) {
  TKvPanelTitre panel;
  panel.resize(300, 22);
  panel.SetBoutonFermer(true);
  panel.SetBoutonAide(true);
  panel.BoutonStandard(B::Fermer)->setToolTip("Fermer");
  const QPoint fermer = panel.BoutonStandard(B::Fermer)->geometry().center();
  const QPoint aide = panel.BoutonStandard(B::Aide)->geometry().center();
  EXPECT_TRUE(panel.SuivreSouris(fermer.x(), fermer.y()));
  EXPECT_EQ(panel.ControleSurvole(), panel.BoutonStandard(B::Fermer));
  EXPECT_TRUE(panel.MinuterieAffichage().isActive());
  EXPECT_FALSE(panel.SuivreSouris(fermer.x() + 2, fermer.y() + 1));  // inside the same button
  EXPECT_TRUE(panel.SuivreSouris(aide.x(), aide.y()));
  EXPECT_EQ(panel.ControleSurvole(), panel.BoutonStandard(B::Aide));
  EXPECT_TRUE(panel.SuivreSouris(5, 5 + 100));  // left for nothing: a button was left
  EXPECT_EQ(panel.ControleSurvole(), nullptr);
  EXPECT_FALSE(panel.SuivreSouris(5, 100));
  // The bubble: shown by the show timer, hidden after at most 2,500 ms.
  EXPECT_LE(panel.MinuterieMasquage().interval(), 2500);
  panel.show();
  panel.SuivreSouris(fermer.x(), fermer.y());
  panel.MinuterieAffichage().setInterval(0);
  panel.MinuterieAffichage().start();
  QElapsedTimer attente;
  attente.start();
  while (panel.BulleCourante() == nullptr && attente.elapsed() < 2000) QCoreApplication::processEvents();
  ASSERT_NE(panel.BulleCourante(), nullptr);
  EXPECT_NE(dynamic_cast<TKvHintBulle*>(panel.BulleCourante()), nullptr);
  EXPECT_LE(panel.BulleCourante()->width(), 250 + 26);
  EXPECT_TRUE(panel.MinuterieMasquage().isActive());
}

TEST_F(PanelTitre, Captures) {
  TKvPanelTitre panel;
  panel.resize(360, 22);
  panel.SetVerticalAlignment(TAlignementVertical::taVerticalCenter);
  for (const B b : {B::Fermer, B::PleinEcran, B::Maximiser, B::Configuration, B::Aide, B::Punaise, B::Contact, B::Photo,
                    B::Assistant})
    panel.SetBouton(b, true);
  panel.SetCaption("Emploi du temps");
  QImage image(18, 18, QImage::Format_RGB32);
  image.fill(qRgb(255, 200, 0));
  panel.SetImage(image);
  EXPECT_EQ(panel.ControleImage()->geometry().left(), 8);
  EXPECT_EQ(panel.Label()->x(), 8 + 18 + 8);
  essai::EnregistrerCapture(panel, "boutons_standard");
  TKvPanelTitre deuxLignes;
  deuxLignes.resize(200, 22);
  deuxLignes.SetBoutonFermer(true);
  deuxLignes.SetCaption("Classe de seconde générale, groupe B");
  EXPECT_GT(deuxLignes.height(), 22);
  essai::EnregistrerCapture(deuxLignes, "deux_lignes");
}

void VerifierPolice(const QFont& APolice, const TPoliceSkin& ASkin) {
  EXPECT_EQ(APolice.family(), ASkin.Police.family());
  EXPECT_EQ(APolice.pointSize(), ASkin.Police.pointSize());
  EXPECT_EQ(APolice.bold(), ASkin.Police.bold());
}

TEST_F(PanelTitre, CouleursEtPolicesDuSkin) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  gestion->EnregistrerImagesTitre(skin.get());
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();

  TKvSkinPanelTitre principal;
  principal.resize(300, 22);
  principal.SetBoutonFermer(true);
  principal.SetBoutonAide(true);
  principal.SetCaption("Principal");
  EXPECT_FALSE(principal.BoutonStandard(B::Fermer)->HasImage());  // no skin data: no glyph
  principal.SetKvSkinData(skin.get());
  EXPECT_TRUE(principal.BoutonStandard(B::Fermer)->HasImage());
  EXPECT_EQ(principal.Couleur(), jeu.CouleurFoncee);
  EXPECT_EQ(principal.CouleurDebutDegrade(), jeu.CouleurFoncee);
  EXPECT_EQ(principal.CouleurFinDegrade(), jeu.CouleurMoyen1);
  VerifierPolice(principal.font(), skin->GetFont(3));
  essai::EnregistrerCapture(principal, "skin_principal");

  TKvSkinPanelTitre secondaire;
  secondaire.resize(300, 22);
  secondaire.SetCaption("Secondaire");
  secondaire.SetBoutonFermer(true);
  secondaire.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  secondaire.SetKvSkinData(skin.get());
  EXPECT_EQ(secondaire.Couleur(), jeu.CouleurMoyen1);
  EXPECT_EQ(secondaire.CouleurDebutDegrade(), jeu.CouleurMoyen1);
  EXPECT_EQ(secondaire.CouleurFinDegrade(), jeu.CouleurMoyen1);
  VerifierPolice(secondaire.font(), skin->GetFont(5));
  essai::EnregistrerCapture(secondaire, "skin_secondaire");

  TKvSkinPanelTitreDlg dialogue;
  EXPECT_FALSE(dialogue.Degrade());
  dialogue.resize(300, 22);
  dialogue.SetCaption("Dialogue");
  dialogue.SetBoutonFermer(true);
  dialogue.SetKvSkinData(skin.get());
  EXPECT_EQ(dialogue.Couleur(), jeu.CouleurFoncee);
  VerifierPolice(dialogue.font(), skin->GetFont(3));
  essai::EnregistrerCapture(dialogue, "dialogue_actif");
  dialogue.SetActive(false);
  EXPECT_EQ(dialogue.Couleur(), jeu.CouleurMoyen1);
  EXPECT_EQ(dialogue.CouleurFinDegrade(), jeu.CouleurMoyen1);
  VerifierPolice(dialogue.font(), skin->GetFont(6));
  essai::EnregistrerCapture(dialogue, "dialogue_inactif");
}

}  // namespace
}  // namespace korvo
