// Frames: the default size, the order of OnLoaded, OnCreate and the first OnPostInitSkinData for each constructor,
// the skin found when given a parent, OnDestroy while the controls exist, the skinned frame (screenshot).
#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <string>
#include <vector>

#include "ApplicationQtEssai.h"
#include "CapturesEssai.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPanelArrondi.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/StyleKorvo.h"

namespace korvo {
namespace {

class Frames : public essai::TEssaiQt {};

// A designed frame: its build step makes its controls and assigns its handlers, which write to a journal.
class TFrameEssai : public TKvSkinFrame {
 public:
  TFrameEssai(std::vector<std::string>* AJournal, QWidget* AOwner) : TKvSkinFrame(AOwner), FJournal(AJournal) {}
  TFrameEssai(std::vector<std::string>* AJournal, QWidget* AOwner, TKvbsSkinData* ASkin)
      : TKvSkinFrame(AOwner, ASkin), FJournal(AJournal) {}
  QLabel* FEtiquette = nullptr;

 protected:
  bool ConstruireFiche() override {
    resize(200, 90);
    FEtiquette = new QLabel(QStringLiteral("Nom du cours"), this);
    FEtiquette->setGeometry(10, 10, 120, 20);
    auto* bouton = new QPushButton(QStringLiteral("Valider"), this);
    bouton->setGeometry(110, 55, 80, 26);
    auto* arrondi = new TKvPanelArrondi(this);
    arrondi->setGeometry(10, 36, 90, 44);
    arrondi->SetBordure(true);
    OnLoaded = [this] { FJournal->push_back("OnLoaded"); };
    OnCreate = [this] { FJournal->push_back("OnCreate"); };
    OnPostInitSkinData = [this](TKvbsSkinData*) { FJournal->push_back("OnPostInitSkinData"); };
    // Runs once this class's own part is gone: it reaches the frame and its controls only.
    OnDestroy = [journal = FJournal, frame = static_cast<TKvSkinFrame*>(this), etiquette = FEtiquette] {
      journal->push_back("OnDestroy:" + std::to_string(frame->findChildren<QLabel*>().size()) + ":" +
                         etiquette->text().toStdString());
    };
    return true;
  }

 private:
  std::vector<std::string>* FJournal;
};

TEST_F(Frames, TaillesParDefaut) {
  TKvFrame simple;
  EXPECT_EQ(simple.size(), QSize(320, 240));
  TKvFrame* construit = TKvCustomFrame::Creer<TKvFrame>(nullptr);
  EXPECT_EQ(construit->size(), QSize(320, 240));
  delete construit;
  TKvSkinFrame* skinne = TKvCustomFrame::Creer<TKvSkinFrame>(nullptr);
  EXPECT_EQ(skinne->size(), QSize(320, 240));
  EXPECT_TRUE(skinne->objectName().isEmpty());
  delete skinne;
}

TEST_F(Frames, OrdreDesEvenements) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TKvSkinPanel fenetre;
  fenetre.SetKvSkinData(&skin);

  // First constructor: OnCreate, then the skin when the frame is given its window.
  std::vector<std::string> journal;
  TFrameEssai* premier = TKvCustomFrame::Creer<TFrameEssai>(&journal, nullptr);
  EXPECT_EQ(premier->size(), QSize(200, 90));
  EXPECT_EQ(journal, (std::vector<std::string>{"OnLoaded", "OnCreate"}));
  premier->setParent(&fenetre);
  EXPECT_EQ(premier->GetKvSkinData(), &skin);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnLoaded", "OnCreate", "OnPostInitSkinData"}));
  EXPECT_EQ(premier->palette().color(QPalette::Window), TKvbsSkinData::VersQColor(JeuCouleursOlive().CouleurLight));
  delete premier;
  EXPECT_EQ(journal.back(), "OnDestroy:1:Nom du cours");  // while its controls exist

  // Second constructor: the skin inside construction, before OnCreate.
  journal.clear();
  TFrameEssai* second = TKvCustomFrame::Creer<TFrameEssai>(&journal, nullptr, &skin);
  EXPECT_EQ(journal, (std::vector<std::string>{"OnLoaded", "OnPostInitSkinData", "OnCreate"}));
  EXPECT_EQ(second->GetKvSkinData(), &skin);

  int visibilite = 0;
  second->OnShowingChanged = [&] { ++visibilite; };
  second->show();
  second->hide();
  EXPECT_EQ(visibilite, 2);
  second->OnShowingChanged = {};
  delete second;
}

TEST_F(Frames, FrameSkinnee) {
  TKvbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TJeuxCouleurs caramel = JeuxCouleursNommes()[3];
  skin.SetSkinJeuxCouleurs(caramel);
  TStyleKorvo style;
  TKvSkinPanel fenetre;
  fenetre.setStyle(&style);
  fenetre.resize(220, 110);
  fenetre.SetKvSkinData(&skin);
  std::vector<std::string> journal;
  TFrameEssai* frame = TKvCustomFrame::Creer<TFrameEssai>(&journal, nullptr);
  frame->setParent(&fenetre);
  frame->move(10, 10);
  for (QWidget* enfant : frame->findChildren<QWidget*>()) enfant->setStyle(&style);
  fenetre.show();
  QApplication::processEvents();
  const QImage image = fenetre.grab().toImage();
  EXPECT_EQ(image.pixelColor(150, 20), TKvbsSkinData::VersQColor(caramel.CouleurLight));
  essai::EnregistrerCapture(image.scaled(440, 220), "frame_skinnee");
  delete frame;
}

}  // namespace
}  // namespace korvo
