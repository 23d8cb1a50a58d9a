// The dialog base: Escape's button and ShowModal's answer, a closing button's result, the buttons' row (order, gaps
// with and without skin data), the client size without frame and with one, SetBoutonActif, the parent dialog, and
// the screenshots of skinned and unskinned dialogs.
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvBoiteDeDialogue.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {
namespace {

class BoiteDeDialogue : public essai::TEssaiQt {};
using K = TKvBDBouton;

void EchapPlusTard(QWidget* ADialogue) {
  QTimer::singleShot(0, ADialogue, [ADialogue] {
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(ADialogue, &echap);
  });
}

TEST_F(BoiteDeDialogue, EchapEtResultatModal) {
  struct TCas {
    TKvBDBoutons Boutons;
    K Presse;
    int Resultat;
  };
  for (const TCas& c : {TCas{{K::KvBYes, K::KvBNo}, K::KvBNo, 7}, TCas{{K::KvBOK}, K::KvBFermer, 1},
                        TCas{{K::KvBOK, K::KvBCancel}, K::KvBCancel, 2}}) {
    TKvCustomBoiteDeDialogue dialogue(nullptr, c.Boutons, "Question");
    EchapPlusTard(&dialogue);
    EXPECT_EQ(dialogue.ShowModal(), c.Resultat);
    EXPECT_EQ(dialogue.BoutonPresse(), c.Presse);
    EXPECT_FALSE(dialogue.isVisible());
  }
}

TEST_F(BoiteDeDialogue, BoutonCreerFermeAvecZero) {
  TKvCustomBoiteDeDialogue dialogue(nullptr, {K::KvBCreer, K::KvBCancel}, "Nouvelle classe");
  int clics = 0;
  dialogue.SetOnBoutonClick(K::KvBCreer, [&](QWidget*) { ++clics; });
  EXPECT_TRUE(dialogue.GetOnBoutonClick(K::KvBCreer));
  EXPECT_FALSE(dialogue.GetOnBoutonClick(K::KvBAucun));
  ASSERT_NE(dialogue.Bouton(K::KvBCreer), nullptr);
  EXPECT_EQ(dialogue.Bouton(K::KvBCreer)->Caption(), "&Créer");
  QTimer::singleShot(0, &dialogue, [&] { dialogue.Bouton(K::KvBCreer)->ExecuterClic(); });
  EXPECT_EQ(dialogue.ShowModal(), 0);
  EXPECT_EQ(dialogue.BoutonPresse(), K::KvBCreer);
  EXPECT_EQ(clics, 1);
}

TEST_F(BoiteDeDialogue, BoutonsAlignesADroiteEnOrdreCroissant) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  for (const bool skinne : {false, true}) {
    TKvCustomBoiteDeDialogue dialogue(nullptr, {K::KvBCancel, K::KvBYes, K::KvBNo}, "Ordre", {}, {},
                                      skinne ? skin.get() : nullptr);
    const TKvbsSkinButton* oui = dialogue.Bouton(K::KvBYes);
    const TKvbsSkinButton* non = dialogue.Bouton(K::KvBNo);
    const TKvbsSkinButton* annuler = dialogue.Bouton(K::KvBCancel);
    ASSERT_TRUE(oui && non && annuler);
    const int ecart = skinne ? 0 : 2;
    SCOPED_TRACE(skinne);
    EXPECT_EQ(annuler->x() + annuler->width(), dialogue.PanneauBoutons()->width());
    EXPECT_EQ(non->x() + non->width() + ecart, annuler->x());
    EXPECT_EQ(oui->x() + oui->width() + ecart, non->x());
    EXPECT_EQ(dialogue.PanneauBoutons()->height(), 30);
    EXPECT_EQ(dialogue.minimumWidth(), 1 + oui->width() + non->width() + annuler->width() + 3 * ecart + 16);
  }
}

TEST_F(BoiteDeDialogue, TailleClienteSansCadreEtAvecCadre) {
  TKvCustomBoiteDeDialogue sansBoutons(nullptr, {}, "Vide");
  EXPECT_EQ(sansBoutons.ClientWidth(), 300);
  EXPECT_EQ(sansBoutons.ClientHeight(), 100);
  EXPECT_EQ(sansBoutons.height(), 100 + sansBoutons.BandeTitre());
  EXPECT_EQ(sansBoutons.BandeBoutons(), 0);

  TKvCustomBoiteDeDialogue dialogue(nullptr, {K::KvBOK}, "Titre");
  EXPECT_EQ(dialogue.ClientWidth(), 300);
  EXPECT_EQ(dialogue.ClientHeight(), 100);
  EXPECT_EQ(dialogue.BandeBoutons(), 34);
  EXPECT_EQ(dialogue.height(), 100 + dialogue.BandeTitre() + 34);
  EXPECT_EQ(dialogue.PanelContenu()->geometry(), QRect(0, dialogue.BandeTitre(), 300, 100));
  dialogue.SetClientHeight(150);
  EXPECT_EQ(dialogue.ClientHeight(), 150);

  TKvCustomBoiteDeDialogue avecCadre(nullptr, {K::KvBOK}, "Cadre", [](QWidget* AOwner) -> TKvCustomFrame* {
    auto* cadre = TKvCustomFrame::Creer<TKvFrame>(AOwner);
    cadre->resize(250, 80);
    return cadre;
  });
  EXPECT_EQ(avecCadre.ClientWidth(), 250);
  EXPECT_EQ(avecCadre.ClientHeight(), 80);
  ASSERT_NE(avecCadre.Cadre(), nullptr);
  EXPECT_EQ(TKvCustomBoiteDeDialogue::BoiteDeDialogueParente(avecCadre.Cadre()), &avecCadre);
  EXPECT_EQ(TKvCustomBoiteDeDialogue::BoiteDeDialogueParente(nullptr), nullptr);
  avecCadre.SetClassOfCadre({});
  EXPECT_EQ(avecCadre.Cadre(), nullptr);
  EXPECT_EQ(avecCadre.ClientHeight(), 100);
}

TEST_F(BoiteDeDialogue, SetBoutonActif) {
  TKvCustomBoiteDeDialogue dialogue(nullptr, {K::KvBYes, K::KvBNo}, "Actifs");
  EXPECT_FALSE(dialogue.GetBoutonActif(K::KvBAucun));
  dialogue.SetBoutonActif(K::KvBAucun, true);
  EXPECT_FALSE(dialogue.GetBoutonActif(K::KvBAucun));
  EXPECT_TRUE(dialogue.Bouton(K::KvBYes)->isEnabled());
  EXPECT_TRUE(dialogue.Bouton(K::KvBNo)->isEnabled());
  dialogue.SetBoutonActif(K::KvBNo, false);
  EXPECT_FALSE(dialogue.Bouton(K::KvBNo)->isEnabled());
  EXPECT_TRUE(dialogue.Bouton(K::KvBYes)->isEnabled());
  dialogue.SetBoutons({K::KvBNo, K::KvBAucun});  // the state is kept by kind
  EXPECT_FALSE(dialogue.Bouton(K::KvBNo)->isEnabled());
  EXPECT_EQ(dialogue.Bouton(K::KvBYes), nullptr);
  EXPECT_EQ(dialogue.Boutons(), TKvBDBoutons{K::KvBNo});
}

class TCadreEssai : public TKvFrame {
 public:
  explicit TCadreEssai(QWidget* AOwner) : TKvFrame(AOwner) {
    auto* label = new QLabel("Voulez-vous enregistrer l'emploi du temps ?", this);
    label->move(12, 30);
  }
};

TEST_F(BoiteDeDialogue, Captures) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  gestion->EnregistrerImagesTitre(skin.get());
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  const auto cadre = [](QWidget* AOwner) -> TKvCustomFrame* {
    TKvCustomFrame* c = TKvCustomFrame::Creer<TCadreEssai>(AOwner);
    c->resize(320, 90);
    return c;
  };
  TKvCustomBoiteDeDialogue simple(nullptr, {K::KvBYes, K::KvBNo, K::KvBCancel}, "Enregistrer", cadre);
  simple.show();
  QCoreApplication::processEvents();
  essai::EnregistrerCapture(simple, "dialogue_simple");
  TKvSkinBoiteDeDialogue skinne(nullptr, {K::KvBYes, K::KvBNo, K::KvBCancel}, "Enregistrer", cadre, skin.get());
  ASSERT_NE(skinne.PanelTitreDlg(), nullptr);
  EXPECT_EQ(skinne.PanelTitreDlg()->Couleur(), skin->SkinJeuxCouleurs().CouleurFoncee);
  skinne.show();
  QCoreApplication::processEvents();
  essai::EnregistrerCapture(skinne, "dialogue_skinne");
}

}  // namespace
}  // namespace korvo
