// The text message boxes: the frame's scroll bar and re-wrapping, the stacking of message, choices and bottom check
// box, the choices by name (caption as name, places, visible ones, duplicates, groups), the states read back after
// the run, the empty answers without the frame, and the screenshots of a full box and of one with its scroll bar.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <memory>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvMessagesNCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "MessagesEssai.h"

namespace korvo {
namespace {

using K = TKvBDBouton;

class MessagesNCheckBox : public essai::TEssaiQt {};

QString TexteLong(int ALignes) {
  QString texte;
  for (int i = 1; i <= ALignes; ++i) texte += QStringLiteral("Ligne %1 du rapport de conversion de la base.\n").arg(i);
  return texte;
}

TEST_F(MessagesNCheckBox, ScrollBarAuDelaDeHauteurMax) {
  TKvInformationNCheckBox boite(nullptr);
  INCheckBoxable* n = SupportsNCheckBoxable(&boite);
  auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite.Cadre());
  ASSERT_NE(cadre, nullptr);
  n->SetTexteMessage("Court");
  EXPECT_FALSE(cadre->AvecScrollBar());
  EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 30);
  EXPECT_EQ(cadre->height(), 118);
  n->SetTexteMessage(TexteLong(40));
  EXPECT_TRUE(cadre->AvecScrollBar());
  EXPECT_FALSE(cadre->ScrollBar()->isHidden());
  EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 21 - 30);
  EXPECT_EQ(cadre->PanelMessages()->width(), 418 - 21);
  EXPECT_EQ(cadre->height(), n->GetHauteurMax());
  EXPECT_EQ(cadre->ScrollBar()->geometry(), QRect(400, 0, 19, 418));
  EXPECT_EQ(cadre->ScrollBar()->maximum(), cadre->PanelMessages()->height() - 418);
  EXPECT_EQ(boite.ClientHeight(), 418);
  cadre->ScrollBar()->setValue(25);
  EXPECT_EQ(cadre->PanelMessages()->y(), -25);
  n->SetTexteMessage("Court");
  EXPECT_FALSE(cadre->AvecScrollBar());
  EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 30);
}

TEST_F(MessagesNCheckBox, Empilement) {
  TKvConfirmationNCheckBox boite(nullptr);
  INCheckBoxable* n = SupportsNCheckBoxable(&boite);
  auto* cadre = dynamic_cast<TFrameNCheckBox*>(boite.Cadre());
  ASSERT_NE(cadre, nullptr);
  n->SetTexteMessage("Un message seul");
  n->AjouterUneCheckBox("Première", 0, "A", -1, false, {});
  EXPECT_TRUE(cadre->LabelTitreMessage()->isHidden());
  EXPECT_EQ(cadre->LabelMessage()->y(), 0);
  EXPECT_EQ(cadre->PanelCheckBox()->y(), cadre->LabelMessage()->height() + 15 - 7);
  n->AjouterUneCheckBox("Seconde", 1, "B", -1, false, {});
  QWidget* a = cadre->GetChoixCBRB("a");
  QWidget* b = cadre->GetChoixCBRB("B");
  EXPECT_EQ(b->y(), a->height() + 4);
  EXPECT_EQ(b->x(), 8);
  EXPECT_EQ(cadre->PanelCheckBox()->height(), a->height() + 4 + b->height() + 2);

  n->SetTexteCheckBoxBas("Ne plus afficher ce message");
  const TKvSkinCheckBox* bas = cadre->CheckBoxBas();
  EXPECT_EQ(bas->y(), std::max(cadre->PanelCheckBox()->y() + cadre->PanelCheckBox()->height() + 5,
                               n->GetHauteurMin() - bas->height() - 4));
  EXPECT_EQ(bas->y(), 118 - bas->height() - 4);  // a short box keeps it at the bottom
  n->SetTitreMessage("Titre");
  EXPECT_EQ(cadre->LabelTitreMessage()->y(), 0);
  EXPECT_EQ(cadre->LabelMessage()->y(), cadre->LabelTitreMessage()->height() + 15);
}

TEST_F(MessagesNCheckBox, ChoixParNom) {
  TKvSkinBoiteDeDialogueNCheckBox boite(nullptr, nullptr, "Choix", {K::KvBOK});
  INCheckBoxable* n = SupportsNCheckBoxable(&boite);
  n->AjouterUneCheckBox("Élèves", 0, "", -1, true, {});
  EXPECT_TRUE(n->GetCheckBoxChecked("élèves"));
  EXPECT_EQ(n->GetNomIemeCheckBoxVisible(1), "Élèves");
  n->SupprimerUneCkeckBox("ÉLÈVES");
  EXPECT_EQ(n->GetNbCheckBox(), 0u);

  n->AjouterUneCheckBox("A", 0, "A", -1, false, {});
  n->AjouterUnRadioButton("B", 0, "B", -1, false, {});
  n->AjouterUnBouton("C", "C", -1, {});
  n->AjouterUneCheckBox("Z", 0, "Z", 0, false, {});
  n->AjouterUneCheckBox("D", 0, "D", 99, false, {});
  const QString attendus[] = {"Z", "A", "B", "C", "D"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(n->GetNomIemeCheckBoxVisible(i + 1), attendus[i]);
  n->SupprimerUneCkeckBox("Z");
  n->SupprimerUnRadioButton("D");
  auto* detail = static_cast<TAvecNCheckBox&>(boite).NCheckBox();
  detail->SetCheckBoxVisible("a", false);
  EXPECT_EQ(n->GetNbCheckBox(), 2u);
  EXPECT_EQ(n->GetNomIemeCheckBoxVisible(2), "C");
  EXPECT_EQ(n->GetNomIemeCheckBoxVisible(0), "");
  EXPECT_EQ(n->GetNomIemeCheckBoxVisible(3), "");

  n->SetCheckBoxGroupe("B", 4);
  n->SetCheckBoxGroupe("A", 4);
  EXPECT_EQ(n->GetCheckBoxGroupe("B"), 4u);
  EXPECT_EQ(n->GetCheckBoxGroupe("A"), 0u);
  n->SetCheckBoxEnabled("C", false);
  EXPECT_FALSE(n->GetCheckBoxEnabled("C"));
  EXPECT_FALSE(n->GetCheckBoxChecked("absent"));
  EXPECT_FALSE(n->GetCheckBoxOnClick("absent"));
  detail->SetCheckBoxAllowGrayed("A", true);
  detail->SetCheckBoxState("A", TCheckBoxState::cbGrayed);
  EXPECT_EQ(detail->GetCheckBoxState("A"), TCheckBoxState::cbGrayed);

  n->AjouterUneCheckBox("X premier", 0, "X", -1, true, {});
  n->AjouterUneCheckBox("X second", 0, "x", -1, false, {});
  EXPECT_TRUE(n->GetCheckBoxChecked("X"));  // the first of duplicate names
}

TEST_F(MessagesNCheckBox, EtatsLusApresFermeture) {
  auto boite = std::make_unique<TKvConfirmationNCheckBox>(nullptr);
  INCheckBoxable* n = SupportsNCheckBoxable(boite.get());
  int clics = 0;
  n->AjouterUneCheckBox("Cours", 0, "cours", -1, false, [&](QWidget*) { ++clics; });
  n->AjouterUneCheckBox("Absences", 0, "absences", -1, true, {});
  n->SetTexteCheckBoxBas("Ne plus demander");
  EXPECT_TRUE(n->GetCheckBoxOnClick("cours"));
  essai::QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& b) {
    static_cast<TKvCustomCBRB*>(static_cast<TFrameNCheckBox*>(b.Cadre())->GetChoixCBRB("cours"))->Click();
    n->SetCheckBoxChecked("absences", false);
    n->SetCheckBoxBasChecked(true);
    essai::Presser(b, K::KvBYes);
  });
  EXPECT_EQ(boite->Executer(true), 6);
  EXPECT_FALSE(boite->isVisible());
  EXPECT_TRUE(n->GetCheckBoxChecked("cours"));
  EXPECT_FALSE(n->GetCheckBoxChecked("absences"));
  EXPECT_TRUE(n->GetCheckBoxBasChecked());
  EXPECT_EQ(clics, 1);
}

TEST_F(MessagesNCheckBox, SansCadreReponsesVides) {
  TKvSkinBoiteDeDialogue dialogue(nullptr, {K::KvBOK}, "Sans cadre");
  TKvCustomNCheckBox n(&dialogue);
  n.SetTexteMessage("perdu");
  n.AjouterUneCheckBox("A", 0, "A", -1, true, {});
  EXPECT_EQ(n.GetTexteMessage(), "");
  EXPECT_EQ(n.GetLargeur(), 0);
  EXPECT_EQ(n.GetNbCheckBox(), 0u);
  EXPECT_FALSE(n.GetCheckBoxChecked("A"));
  EXPECT_FALSE(n.GetCheckBoxBasChecked());
  EXPECT_EQ(n.Cadre(), nullptr);
  auto* parti = new TKvSkinBoiteDeDialogueNCheckBox(nullptr);
  TKvCustomNCheckBox orphelin(parti);
  delete parti;
  EXPECT_EQ(orphelin.GetTitreMessage(), "");
  orphelin.SetLargeur(500);
  EXPECT_EQ(SupportsNCheckBoxable(&dialogue), nullptr);
}

TEST_F(MessagesNCheckBox, Captures) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  gestion->EnregistrerImagesTitre(skin.get());
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());

  TKvConfirmationNCheckBox complete(nullptr, skin.get(), {K::KvBYes, K::KvBNo, K::KvBCancel});
  INCheckBoxable* n = SupportsNCheckBoxable(&complete);
  n->SetTitreMessage("Enregistrement");
  n->SetTexteMessage("L'emploi du temps a été modifié depuis la dernière sauvegarde.");
  n->SetTitreQuestion("Que voulez-vous enregistrer ?");
  n->SetTexteQuestion("Cochez les parties à enregistrer avant de fermer la base.");
  n->AjouterUneCheckBox("Les cours et leurs placements", 0, "cours", -1, true, {});
  n->AjouterUneCheckBox("Les absences des professeurs", 1, "absences", -1, false, {});
  n->AjouterUnRadioButton("Dans la base courante", 0, "courante", -1, true, {});
  n->AjouterUnRadioButton("Dans une copie de la base", 0, "copie", -1, false, {});
  n->AjouterUnBouton("Détails...", "details", -1, {});
  n->SetTexteCheckBoxBas("Ne plus poser cette question");
  complete.show();
  QCoreApplication::processEvents();
  essai::EnregistrerCapture(complete, "message_choix");

  TKvInformationNCheckBox longue(nullptr, skin.get());
  SupportsNCheckBoxable(&longue)->SetTitreMessage("Rapport de conversion");
  SupportsNCheckBoxable(&longue)->SetTexteMessage(TexteLong(40));
  longue.show();
  QCoreApplication::processEvents();
  essai::EnregistrerCapture(longue, "message_scrollbar");
}

}  // namespace
}  // namespace korvo
