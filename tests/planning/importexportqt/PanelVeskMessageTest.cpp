// The message panel offscreen: the text layout with and without title and text, the scroll bar over the maximum
// height, the lists and the combo, and the two-choice question hosted in the simple message (clicks on buttons and
// labels, the answers copied back by button and style), with screenshots.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "planning/importexport/I_ChoixParPanneau.h"
#include "planning/importexportqt/EcrConfi.h"
#include "planning/importexportqt/EcrPanelVeskMessage.h"

namespace korvo {
namespace {

// A message handler that hands the hosted panel to the test's action and answers with the given button.
class TMessagePanneauEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagePanneauEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagePanneauEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t genre,
                          TypeBoutonsMessage boutons, TObjet* controle, bool, bool) override {
    Messages.push_back(message);
    Titres.push_back(titre);
    Genres.push_back(genre);
    Boutons.push_back(boutons);
    auto* hote = dynamic_cast<TControleCadreMessage*>(controle);
    Heberges.push_back(hote != nullptr);
    if (hote && Action) Action(*hote->Controle());
    return Reponse;
  }
  int32_t AfficherMessageAvecDelai(const std::string&, const std::string&, int32_t, uint8_t, TypeBoutonsMessage,
                                   bool) override {
    return 0;
  }
  bool EstActif() override { return true; }

  std::function<void(QWidget& AConteneur)> Action;
  int32_t Reponse = mrYes;
  std::vector<std::string> Messages, Titres;
  std::vector<uint8_t> Genres;
  std::vector<TypeBoutonsMessage> Boutons;
  std::vector<bool> Heberges;
};

class PanelVeskMessage : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    FPile = CreerRef<TPileGestionMessageSimple>(static_cast<IGestionMessageSimple*>(Messages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(FPile.get()));
    EnregistrerChoixParPanneauQt();
  }
  void TearDown() override {
    RetirerChoixParPanneauQt();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  }

  static std::unique_ptr<TFichePanelVeskMessage> Panneau() {
    return std::unique_ptr<TFichePanelVeskMessage>(TKvFrame::Creer<TFichePanelVeskMessage>(nullptr));
  }
  static TableauCheckBox Items(std::initializer_list<const char*> ATextes) {
    TableauCheckBox items;
    int i = 0;
    for (const char* texte : ATextes) items[i++].Texte = QString::fromUtf8(texte);
    return items;
  }
  static TFichePanelVeskMessage& PanneauDe(QWidget& AConteneur) {
    return *dynamic_cast<TFichePanelVeskMessage*>(AConteneur.parentWidget());
  }

  TRef<TMessagePanneauEssai> Messages{CreerRef<TMessagePanneauEssai>()};

 private:
  TRef<TPileGestionMessageSimple> FPile;
};

TEST_F(PanelVeskMessage, SansTitreNiTexteLaListeEstEnHaut) {
  auto panneau = Panneau();
  QWidget* conteneur =
      panneau->CreerPanelVeskMessageAvecCheckBox("", "", Items({"Premier", "Second"}), 2, false, false, 418, 118, 418);
  EXPECT_EQ(conteneur, panneau->ConteneurPanel());
  EXPECT_EQ(panneau->PanelTexte()->height(), 0);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->y(), 0);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->x(), 30);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->width(), 418 - 30);
  // Two short lines: under the minimum, the container takes it.
  EXPECT_EQ(conteneur->height(), 118);
  EXPECT_EQ(conteneur->width(), 418);
  EXPECT_FALSE(panneau->ScrollBarPanel()->isVisibleTo(conteneur));
  ASSERT_NE(panneau->CheckBox(2), nullptr);
  EXPECT_EQ(panneau->CheckBox(2)->geometry(), QRect(4, 4 + panneau->LabelChoix(1)->height() + 4, 16, 16));
  EXPECT_EQ(panneau->CheckBox(3), nullptr);

  // With a title and a text the list comes under the text; the label's click toggles its box.
  auto autre = Panneau();
  autre->CreerPanelVeskMessageAvecCheckBox("Titre", "Un texte.", Items({"Premier"}), 1, false, false, 418, 118, 418);
  EXPECT_EQ(autre->Titre()->geometry().topLeft(), QPoint(15, 4));
  EXPECT_EQ(autre->TexteMessage()->y(), autre->Titre()->y() + autre->Titre()->height() + 15);
  EXPECT_EQ(autre->PanelTexte()->height(), autre->TexteMessage()->y() + autre->TexteMessage()->height() + 3);
  EXPECT_EQ(autre->PanelCheckBoxEtRadioBouton()->y(), autre->PanelTexte()->height());
  QTest::mouseClick(autre->LabelChoix(1), Qt::LeftButton);
  EXPECT_TRUE(autre->CheckBox(1)->Checked());
  QTest::mouseClick(autre->LabelChoix(1), Qt::LeftButton);
  EXPECT_FALSE(autre->CheckBox(1)->Checked());
}

TEST_F(PanelVeskMessage, TexteTropHautBarreDeDefilement) {
  auto panneau = Panneau();
  QString texte;
  for (int i = 0; i < 60; ++i)
    texte += QStringLiteral("Une ligne assez longue du message pour qu'il passe à la ligne. ");
  QWidget* conteneur = panneau->CreerPanelVeskMessageAvecCheckBox("Titre", texte, Items({"Premier", "Second"}), 2, true,
                                                                  false, 418, 118, 418);
  const int h = panneau->PanelCheckBoxEtRadioBouton()->height() + panneau->PanelTexte()->height() + 24;
  ASSERT_GT(h, 418);
  EXPECT_EQ(conteneur->height(), 418);
  EXPECT_EQ(conteneur->width(), 418 + 15);
  EXPECT_TRUE(panneau->ScrollBarPanel()->isVisibleTo(conteneur));
  EXPECT_EQ(panneau->ScrollBarPanel()->maximum(), h - 418);
  EXPECT_EQ(panneau->ScrollBarPanel()->minimum(), 0);
  EXPECT_EQ(panneau->PanelTexteEtScrollBar()->height(), panneau->PanelTexte()->height() + (418 - h));
  EXPECT_EQ(panneau->PanelTexteEtScrollBar()->width(), 418 + 15);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->y(), panneau->PanelTexteEtScrollBar()->height());
  // The list ends inside the container.
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->y() + panneau->PanelCheckBoxEtRadioBouton()->height() + 24, 418);
  panneau->ScrollBarPanel()->setValue(40);
  EXPECT_EQ(panneau->PanelTexte()->y(), -40);
  essai::EnregistrerCapture(*conteneur, "panneau_defilement");
}

TEST_F(PanelVeskMessage, ListeEnBasComboEtDates) {
  auto panneau = Panneau();
  QWidget* conteneur =
      panneau->CreerPanelVeskMessageAvecCheckBox("Titre", "Texte", Items({"Premier"}), 1, false, true, 418, 200, 418);
  EXPECT_EQ(conteneur->height(), 200);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->x(), 5);
  EXPECT_EQ(panneau->PanelCheckBoxEtRadioBouton()->y() + panneau->PanelCheckBoxEtRadioBouton()->height(), 200);

  // Combo and list: the combo at the top, the text under it, the list under the text.
  auto combo = Panneau();
  int changements = 0;
  combo->CreerPanelVeskMessageAvecCheckBoxEtComboBox(
      "Titre", "Texte", [&](TKvbsSkinComboBox*) { ++changements; }, "Choix :", 1, {"un", "deux", "trois"},
      Items({"Premier"}), 1, false, false, true, true, 418, 118, 418);
  ASSERT_NE(combo->ComboBox(), nullptr);
  EXPECT_EQ(combo->ComboBox()->count(), 3);
  EXPECT_EQ(combo->ComboBox()->currentIndex(), 1);
  EXPECT_EQ(changements, 0);
  EXPECT_EQ(combo->PanelComboBox()->y(), 0);
  EXPECT_EQ(combo->PanelTexteEtScrollBar()->y(), combo->PanelComboBox()->height());
  EXPECT_EQ(combo->PanelCheckBoxEtRadioBouton()->y(),
            combo->PanelTexteEtScrollBar()->y() + combo->PanelTexteEtScrollBar()->height());
  EXPECT_EQ(combo->LabelComboBox()->x(), 18);
  // Beside its label, no wider than its widest item + 50.
  EXPECT_EQ(combo->ComboBox()->x(), combo->LabelComboBox()->x() + combo->LabelComboBox()->width() + 4);
  const QFontMetrics mesure(combo->ComboBox()->font());
  const int plusLarge =
      std::max({mesure.horizontalAdvance("un"), mesure.horizontalAdvance("deux"), mesure.horizontalAdvance("trois")});
  EXPECT_EQ(combo->ComboBox()->width(), plusLarge + 50);
  combo->ComboBox()->setCurrentIndex(2);
  EXPECT_EQ(changements, 1);

  // The dated radio list at the bottom: the combo panel just above it; a date edit only where asked.
  auto dates = Panneau();
  TableauCheckBoxAvecComboDate items;
  items[0].Texte = "Sans date";
  items[1].Texte = "Avec date";
  items[1].AvecComboDate = true;
  items[1].MinDate = EncoderDate(2026, 9, 1);
  items[1].MaxDate = EncoderDate(2027, 7, 4);
  items[1].Date = EncoderDate(2026, 11, 2);
  dates->CreerPanelVeskMessageAvecCheckBoxEtComboDateAssocie("Titre", "Texte", items, 2, true, true, 418, 118, 418);
  EXPECT_EQ(dates->DateEdit(1), nullptr);
  ASSERT_NE(dates->DateEdit(2), nullptr);
  EXPECT_EQ(dates->DateEdit(2)->geometry(),
            QRect(26, dates->LabelChoix(2)->y() + dates->LabelChoix(2)->height(), 75, 16));
  EXPECT_EQ(dates->DateEdit(2)->Date(), items[1].Date);
  EXPECT_EQ(dates->PanelComboBox()->y() + dates->PanelComboBox()->height(), dates->PanelCheckBoxEtRadioBouton()->y());
  essai::EnregistrerCapture(*dates->ConteneurPanel(), "panneau_dates");
}

TEST_F(PanelVeskMessage, BoutonsRadioUneSeuleReponseVraie) {
  // A click on a button or on its label leaves exactly one answer true.
  Messages->Action = [&](QWidget& AConteneur) {
    TFichePanelVeskMessage& panneau = PanneauDe(AConteneur);
    auto& confirmation = dynamic_cast<TConfirmation&>(panneau);
    AConteneur.window()->show();
    EXPECT_TRUE(panneau.RadioBouton(1)->Checked());
    QTest::mouseClick(panneau.LabelChoix(2), Qt::LeftButton);
    EXPECT_FALSE(confirmation.Reponses[0]);
    EXPECT_TRUE(confirmation.Reponses[1]);
    EXPECT_FALSE(panneau.RadioBouton(1)->Checked());
    QTest::mouseClick(panneau.RadioBouton(1), Qt::LeftButton);
    EXPECT_TRUE(confirmation.Reponses[0]);
    EXPECT_FALSE(confirmation.Reponses[1]);
    EXPECT_FALSE(panneau.RadioBouton(2)->Checked());
    QTest::mouseClick(panneau.LabelChoix(2), Qt::LeftButton);
    essai::EnregistrerCapture(AConteneur, "choix_boutons_radio");
    AConteneur.window()->hide();
  };
  bool reponse1 = true, reponse2 = false;
  EXPECT_EQ(DemanderChoixParPanneau("Les groupes créés pour l'export sont :", "Supprimés",
                                    "Conservés dans la liste des groupes", false, "Groupes", reponse2, reponse1, true,
                                    true, true),
            mrYes);
  EXPECT_FALSE(reponse1);
  EXPECT_TRUE(reponse2);
  ASSERT_EQ(Messages->Heberges.size(), 1u);
  EXPECT_TRUE(Messages->Heberges[0]);
  EXPECT_EQ(Messages->Titres[0], "Groupes");
  EXPECT_EQ(Messages->Genres[0], GenreMessageConfirmation);
  EXPECT_EQ(Messages->Boutons[0], BoutonOui | BoutonNon);
}

TEST_F(PanelVeskMessage, ReponsesRecopieesSelonLeBouton) {
  struct Cas {
    bool information;
    int32_t bouton;
    bool recopiees;
  };
  for (const Cas& cas : {Cas{false, mrYes, true}, Cas{false, mrNo, false}, Cas{false, mrOk, false},
                         Cas{true, mrOk, true}, Cas{true, mrYes, true}, Cas{true, mrCancel, false}}) {
    SCOPED_TRACE(testing::Message() << cas.information << " " << cas.bouton);
    // Check boxes: both ticked by clicks on the labels.
    Messages->Action = [](QWidget& AConteneur) {
      TFichePanelVeskMessage& panneau = PanneauDe(AConteneur);
      QTest::mouseClick(panneau.LabelChoix(1), Qt::LeftButton);
      QTest::mouseClick(panneau.LabelChoix(2), Qt::LeftButton);
    };
    Messages->Reponse = cas.bouton;
    bool reponse1 = false, reponse2 = false;
    EXPECT_EQ(DemanderChoixParPanneau("Question", "Un", "Deux", cas.information, "Titre", reponse2, reponse1, false,
                                      true, true),
              cas.bouton);
    EXPECT_EQ(reponse1, cas.recopiees);
    EXPECT_EQ(reponse2, cas.recopiees);
    EXPECT_EQ(Messages->Genres.back(), cas.information ? GenreMessageInformation : GenreMessageConfirmation);
  }
  // Without the given answers, nothing is copied back; without the panel, the plain message.
  Messages->Reponse = mrYes;
  bool reponse1 = false, reponse2 = false;
  DemanderChoixParPanneau("Question", "Un", "Deux", false, "Titre", reponse2, reponse1, false, false, true);
  EXPECT_FALSE(reponse1);
  EXPECT_FALSE(reponse2);
  DemanderChoixParPanneau("Question", "Un", "Deux", false, "Titre", reponse2, reponse1, false, true, false);
  EXPECT_FALSE(Messages->Heberges.back());
  EXPECT_EQ(Messages->Messages.back(), "Question");
  EXPECT_FALSE(reponse1);
}

}  // namespace
}  // namespace korvo
