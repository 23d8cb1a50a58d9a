// The message boxes and the skinned simple-message handler: informations queued behind the box on screen, the
// answers without display, the button translation, the width fitting, the hosted control put back, the band colours
// and captions, MessageEnCours, the default focus, and the screenshots of the three kinds, skinned and not.
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionMessageSimpleSkin.h"
#include "Librairies/DialoguesKorvo/ImplGestionSkin.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvMessagesNCheckBox.h"
#include "Librairies/DialoguesKorvo/KvMrFiche.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/BoutonsMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "MessagesEssai.h"

namespace korvo {
namespace {

using K = TKvBDBouton;
using essai::Presser;
using essai::QuandBoiteVisible;

bool EstInformation(TKvCustomBoiteDeDialogue& ABoite) { return dynamic_cast<TKvCustomInformation*>(&ABoite); }
bool EstConfirmation(TKvCustomBoiteDeDialogue& ABoite) { return dynamic_cast<TKvcustomConfirmation*>(&ABoite); }

class Messages : public essai::TEssaiQt {
 protected:
  void TearDown() override {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  TRef<TGestionMessageSimpleSkin> Gestion = CreerRef<TGestionMessageSimpleSkin>(true);
};

TEST_F(Messages, InformationAttendLaFinDeLaConfirmation) {
  for (const bool modale : {true, false}) {
    SCOPED_TRACE(modale);
    std::vector<std::string> ordre;
    int32_t reponseInformation = -1;
    QuandBoiteVisible(
        [&](TKvCustomBoiteDeDialogue& confirmation) {
          ordre.push_back("confirmation");
          QuandBoiteVisible(
              [&](TKvCustomBoiteDeDialogue& information) {
                ordre.push_back(EstConfirmation(confirmation) && confirmation.isVisible() ? "les deux" : "information");
                Presser(information, K::KvBFermer);
              },
              EstInformation);
          QTimer::singleShot(100, &confirmation, [&] {
            EXPECT_EQ(essai::BoiteVisible(EstInformation), nullptr);
            EXPECT_EQ(TKvCustomMessage::NombreEnAttente(), 1u);
            ordre.push_back("non");
            Presser(confirmation, K::KvBNo);
          });
          reponseInformation = Gestion->AfficherMessage(true, "Import terminé", "Import", GenreMessageInformation,
                                                        BoutonFermer, nullptr, false, modale);
          ordre.push_back("retour");
        },
        EstConfirmation);
    EXPECT_EQ(Gestion->AfficherMessage(true, "Supprimer la base ?", "Base", GenreMessageConfirmation,
                                       BoutonOui | BoutonNon, nullptr, false, true),
              mrNo);
    if (modale) {
      EXPECT_EQ(ordre, (std::vector<std::string>{"confirmation", "non", "information", "retour"}));
      EXPECT_EQ(reponseInformation, mrOk);
    } else {
      EXPECT_EQ(ordre, (std::vector<std::string>{"confirmation", "retour", "non", "information"}));
      EXPECT_EQ(reponseInformation, 0);
    }
    EXPECT_EQ(TKvCustomMessage::NombreEnAttente(), 0u);
    EXPECT_FALSE(TKvCustomMessage::MessageEnCours());
  }
}

// Nothing on screen to drain the queue: the loop shows the information, which then frees itself.
TEST_F(Messages, InformationSansModaleMontreeParLaBoucle) {
  bool montree = false;
  QuandBoiteVisible(
      [&](TKvCustomBoiteDeDialogue& information) {
        montree = true;
        Presser(information, K::KvBFermer);
      },
      EstInformation);
  EXPECT_EQ(Gestion->AfficherMessage(true, "Sauvegarde faite", "", 0, BoutonFermer, nullptr, false, false), 0);
  for (int i = 0; i < 100 && !montree; ++i) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
  EXPECT_TRUE(montree);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(essai::BoiteVisible(), nullptr);
}

TEST_F(Messages, SansAffichageReponseParDefaut) {
  const qsizetype avant = QApplication::topLevelWidgets().size();
  const int32_t attendues[] = {6, 6, 6, 1, 1};
  for (uint8_t genre = 0; genre <= 4; ++genre)
    EXPECT_EQ(Gestion->AfficherMessage(false, "Texte", "Titre", genre, BoutonOui | BoutonNon, nullptr, false, true),
              attendues[genre]);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), avant);
  EXPECT_TRUE(Gestion->EstActif());
  EXPECT_FALSE(CreerRef<TGestionMessageSimpleSkin>(false)->EstActif());
}

TEST_F(Messages, BoutonsTraduits) {
  struct TCas {
    uint8_t Genre;
    TypeBoutonsMessage Bits;
    std::vector<QString> Libelles;
  };
  const TCas cas[] = {{2, BoutonAnnuler | BoutonFermer, {"&Annuler", "&Valider"}},
                      {2, BoutonFermer, {"&Fermer"}},
                      {1, BoutonOuiPourTous | BoutonNonPourTous, {"Oui pour tous", "Non pour tous"}}};
  for (const TCas& c : cas) {
    std::vector<QString> libelles;
    QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& boite) {
      for (int n = 1; n < kNombreBoutonsDialogue; ++n)
        if (TKvbsSkinButton* b = boite.Bouton(static_cast<K>(n))) libelles.push_back(b->Caption());
      boite.reject();
    });
    Gestion->AfficherMessage(true, "Choisir", "Choix", c.Genre, c.Bits, nullptr, false, true);
    EXPECT_EQ(libelles, c.Libelles);
  }
}

TEST_F(Messages, LargeurAjustee) {
  QFont gras(QStringLiteral("Arial"), 9);
  gras.setBold(true);
  const QString titreLong = QStringLiteral("Un titre nettement plus large que toutes les lignes du message affiché");
  struct TCas {
    QString Texte, Titre;
    int Largeur;
  };
  const TCas cas[] = {
      {"Bonjour", "", 300},
      {"Court\r\nAussi", titreLong, TKvRetaillageObjet::LargeurTexteSelonPolice(gras, titreLong) + 30},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(TGestionMessageSimpleSkin::LargeurAjustee(c.Texte, c.Titre), c.Largeur);
    int lue = 0;
    QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& boite) {
      lue = SupportsNCheckBoxable(&boite)->GetLargeur();
      boite.reject();
    });
    Gestion->AfficherMessage(true, c.Texte.toStdString(), c.Titre.toStdString(), 0, BoutonFermer, nullptr, true, true);
    EXPECT_EQ(lue, c.Largeur);
  }
}

TEST_F(Messages, ControleHebergeRevientDansSonParent) {
  QWidget fenetre;
  auto* disposition = new QVBoxLayout(&fenetre);
  auto* avant = new QLabel("avant", &fenetre);
  auto* controle = new QLabel("Contenu du cadre", &fenetre);
  controle->resize(260, 70);
  disposition->addWidget(avant);
  disposition->addWidget(controle, 2, Qt::AlignRight);
  QWidget* parentPendant = nullptr;
  QSize clientPendant;
  QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& boite) {
    parentPendant = controle->parentWidget();
    clientPendant = QSize(boite.ClientWidth(), boite.ClientHeight());
    EXPECT_EQ(parentPendant, boite.Cadre());
    Presser(boite, K::KvBYes);
  });
  controle->resize(260, 70);
  TControleCadreMessage hote(controle);
  EXPECT_EQ(
      Gestion->AfficherMessage(true, "", "Cadre", GenreMessageConfirmation, BoutonOui | BoutonNon, &hote, false, true),
      mrYes);
  EXPECT_NE(parentPendant, nullptr);
  EXPECT_EQ(clientPendant, QSize(260, 70));
  EXPECT_EQ(controle->parentWidget(), &fenetre);
  ASSERT_EQ(disposition->indexOf(controle), 1);
  EXPECT_EQ(disposition->itemAt(1)->alignment(), Qt::AlignRight);
  EXPECT_EQ(disposition->stretch(1), 2);
}

TEST_F(Messages, CouleursCaptionsEtFocus) {
  TKvInformation information(nullptr);
  TKvConfirmation confirmation(nullptr);
  TKvMrFiche assistant(nullptr, "Aide");
  EXPECT_EQ(information.PanelTitre()->Couleur(), 0x99CC99);
  EXPECT_EQ(confirmation.PanelTitre()->Couleur(), 0x9999CC);
  EXPECT_EQ(assistant.PanelTitre()->Couleur(), 0x77E4FC);
  EXPECT_TRUE(information.EnFileAttente());
  EXPECT_FALSE(confirmation.EnFileAttente());
  EXPECT_FALSE(assistant.EnFileAttente());
  EXPECT_EQ(information.Caption(), "Information - tests_dialogues");
  EXPECT_EQ(confirmation.Caption(), "Confirmation - tests_dialogues");
  EXPECT_EQ(assistant.Caption(), "Aide");
  EXPECT_EQ(confirmation.Boutons(), (TKvBDBoutons{K::KvBYes, K::KvBNo}));
  EXPECT_FALSE(information.PanelTitre()->Image().isNull());
  EXPECT_FALSE(confirmation.PanelTitre()->Image().isNull());
  EXPECT_EQ(assistant.PanelTitre()->Image().size(), QSize(18, 18));
  EXPECT_TRUE(information.PanelTitre()->BoutonFermer());
  EXPECT_FALSE(confirmation.PanelTitre()->BoutonFermer());

  TSingletonDictionnaireExtensions::AjouterExtension(
      IInformationApplication::IID,
      CreerRef<TInformationApplication>(TypeVersion::Create({12, 0}, "ZkServeur"), "Zekora", 2026)->Inconnu());
  EXPECT_EQ(TKvInformationNCheckBox(nullptr).Caption(), "Information - Zekora 2026");

  for (TKvCustomMessage* boite :
       {static_cast<TKvCustomMessage*>(&information), static_cast<TKvCustomMessage*>(&confirmation)}) {
    bool enCours = false;
    QWidget* focus = nullptr;
    EXPECT_FALSE(TKvCustomMessage::MessageEnCours());
    QuandBoiteVisible([&](TKvCustomBoiteDeDialogue& b) {
      enCours = TKvCustomMessage::MessageEnCours();
      focus = b.focusWidget();
      b.reject();
    });
    boite->Executer(true);
    EXPECT_TRUE(enCours);
    EXPECT_FALSE(TKvCustomMessage::MessageEnCours());
    EXPECT_EQ(focus, boite == &information ? boite->Bouton(K::KvBFermer) : boite->Bouton(K::KvBYes));
  }
}

// A confirmation whose icon resource is missing: the title without picture, the box still made.
class TConfirmationSansIcone : public TKvcustomConfirmation {
 public:
  TConfirmationSansIcone() : TKvcustomConfirmation(nullptr, {}, "Sans icône", {}, nullptr) { Preparer(); }

 protected:
  void ChargerIcone() override { PoserIcone(ChargerGraphicRessource(TClasseGraphique::PngImage, "IconeAbsente")); }
};

TEST_F(Messages, IconeAbsenteTitreSansImage) {
  TConfirmationSansIcone confirmation;
  EXPECT_TRUE(confirmation.PanelTitre()->Image().isNull());
  EXPECT_EQ(confirmation.PanelTitre()->Couleur(), 0x9999CC);
}

TEST_F(Messages, Captures) {
  TGestionnaireInvocateursMultiples invocateurs;
  const TRef<TGestionSkinOutils> gestion = CreerRef<TGestionSkinOutils>(&invocateurs);
  const std::unique_ptr<TKvbsSkinData> skin = gestion->CreerSkinData();
  gestion->EnregistrerImagesTitre(skin.get());
  skin->SetSkinJeuxCouleurs(JeuCouleursSouris());
  for (TKvbsSkinData* s : {static_cast<TKvbsSkinData*>(nullptr), skin.get()}) {
    const std::string suffixe = s != nullptr ? "_skinne" : "";
    TKvInformationNCheckBox information(nullptr, s);
    SupportsNCheckBoxable(&information)->SetTitreMessage("Sauvegarde");
    SupportsNCheckBoxable(&information)->SetTexteMessage("La sauvegarde de la base est terminée.");
    TKvConfirmationNCheckBox confirmation(nullptr, s);
    SupportsNCheckBoxable(&confirmation)->SetTitreMessage("Suppression");
    SupportsNCheckBoxable(&confirmation)->SetTexteMessage("Voulez-vous supprimer les 12 cours sélectionnés ?");
    TKvMrFicheNCheckBox assistant(nullptr, s, "Assistant de saisie");
    SupportsNCheckBoxable(&assistant)->SetTexteMessage("Cliquez sur une case de la grille pour placer le cours.");
    for (const auto& [boite, nom] : {std::pair<QWidget*, std::string>{&information, "message_information"},
                                     {&confirmation, "message_confirmation"},
                                     {&assistant, "message_assistant"}}) {
      boite->show();
      QCoreApplication::processEvents();
      essai::EnregistrerCapture(*boite, nom + suffixe);
      boite->hide();
    }
  }
}

}  // namespace
}  // namespace korvo
