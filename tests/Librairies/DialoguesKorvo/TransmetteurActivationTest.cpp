// Enabled-state propagation: a container with its own transmitter inside a disabled one, exclusions, the
// activation event.
#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>

#include "ApplicationQtEssai.h"
#include "Librairies/DialoguesKorvo/KvTransmetteurActivation.h"

namespace korvo {
namespace {

class TConteneurEssai : public QWidget, public ITransmetteurActivable {
 public:
  explicit TConteneurEssai(QWidget* AParent = nullptr) : QWidget(AParent), FTransmetteur(this) {}
  TNotifyEventActivation GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivation(TNotifyEventActivation AEvent) override { FTransmetteur.SetSurActivationB(std::move(AEvent)); }
  void MAJActivationDesDescandants(bool AActivation) override {
    ++FAppels;
    if (!FIgnorer) FTransmetteur.MAJActivationDesDescandants(AActivation);
  }
  int FAppels = 0;
  bool FIgnorer = false;  // a container whose own handling passes nothing on

 protected:
  void changeEvent(QEvent* AEvent) override {
    if (AEvent->type() == QEvent::EnabledChange) MAJActivationDesDescandants(isEnabled());
    QWidget::changeEvent(AEvent);
  }

 private:
  TKvTransmetteurActivation FTransmetteur;
};

bool ActifEnPropre(const QWidget& AWidget) { return !AWidget.testAttribute(Qt::WA_ForceDisabled); }

class TransmetteurActivation : public essai::TEssaiQt {};

TEST_F(TransmetteurActivation, ConteneurImbriqueEtEvenement) {
  TConteneurEssai panneau;
  QWidget simple(&panneau);
  QLabel sousSimple("a", &simple);
  TConteneurEssai groupe(&panneau);
  QLabel dansGroupe("b", &groupe);
  int activations = 0;
  QWidget* emetteur = nullptr;
  panneau.SetSurActivation([&](QWidget* ASender) {
    ++activations;
    emetteur = ASender;
  });
  panneau.setEnabled(false);
  EXPECT_FALSE(ActifEnPropre(simple));
  EXPECT_FALSE(ActifEnPropre(sousSimple));
  EXPECT_FALSE(ActifEnPropre(groupe));
  EXPECT_FALSE(ActifEnPropre(dansGroupe));  // through the group's own handling
  EXPECT_EQ(groupe.FAppels, 1);
  EXPECT_EQ(activations, 0);
  panneau.setEnabled(true);
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(emetteur, &panneau);
  EXPECT_EQ(groupe.FAppels, 2);
  for (QWidget* w : std::initializer_list<QWidget*>{&simple, &sousSimple, &groupe, &dansGroupe})
    EXPECT_TRUE(w->isEnabled());
}

TEST_F(TransmetteurActivation, LaMarcheSArreteAuConteneur) {
  TConteneurEssai panneau;
  TConteneurEssai muet(&panneau);
  muet.FIgnorer = true;
  QLabel dansMuet("c", &muet);
  panneau.setEnabled(false);
  EXPECT_FALSE(ActifEnPropre(muet));
  EXPECT_TRUE(ActifEnPropre(dansMuet));  // the panel's walk does not enter it
  EXPECT_FALSE(dansMuet.isEnabled());    // Qt greys it with its parent
}

TEST_F(TransmetteurActivation, Exclusions) {
  QWidget racine;
  QWidget exclu(&racine);
  QLabel sousExclu("a", &exclu);
  QLabel autre("b", &racine);
  TKvTransmetteurActivation::TransmettreActivation(&racine, false, {&exclu});
  EXPECT_TRUE(ActifEnPropre(exclu));
  EXPECT_TRUE(ActifEnPropre(sousExclu));
  EXPECT_FALSE(ActifEnPropre(autre));
  TKvTransmetteurActivation::TransmettreActivation(&racine, true);
  EXPECT_TRUE(autre.isEnabled());
}

}  // namespace
}  // namespace korvo
