// TKvCustomSkinPanel / TKvSkinPanel: the plain container of the skinned screens: a QFrame that takes its background
// from the skin (CouleurLight), carries the skin attachment to its children (it takes its ancestors' skin when given
// a parent or at its first paint), passes its enabled state to them when GestionActivation, and fires events around
// skinning, painting, resizing and showing. Main thread only.
#pragma once

#include <QtWidgets/QFrame>
#include <functional>

#include "Librairies/DialoguesKorvo/KvTransmetteurActivation.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

using TNotifyEventWidget = std::function<void(QWidget* ASender)>;
using TNotifyEventSkinData = std::function<void(TKvbsSkinData* ASender)>;

class TKvCustomSkinPanel : public TKvWidgetSkinnable<QFrame>, public ITransmetteurActivable {
 public:
  explicit TKvCustomSkinPanel(QWidget* AOwner = nullptr);

  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }
  // False: disabling the panel leaves its children's own state alone (Qt still stops their input).
  bool GestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool AValeur) { FGestionActivation = AValeur; }
  // While loading, resizing fires neither resize event.
  void SetEnChargement(bool AValeur) { FEnChargement = AValeur; }

  TNotifyEventActivation GetSurActivation() override { return FTransmetteur.GetSurActivationB(); }
  void SetSurActivation(TNotifyEventActivation ANotifyEvent) override {
    FTransmetteur.SetSurActivationB(std::move(ANotifyEvent));
  }
  void MAJActivationDesDescandants(bool AActivation) override {
    FTransmetteur.MAJActivationDesDescandants(AActivation);
  }

  TNotifyEventWidget OnPreResize;
  TNotifyEventWidget OnPostResize;
  TNotifyEventSkinData OnPostInitSkinData;
  TNotifyEventWidget OnPaint;
  TNotifyEventWidget OnShowingChanged;

 protected:
  // The background becomes the skin's CouleurLight, then OnPostInitSkinData.
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
  virtual void PreResize();
  virtual void PostResize();
  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  TKvTransmetteurActivation FTransmetteur;
  bool FGestionActivation = false;
  bool FEnChargement = false;
};

class TKvSkinPanel : public TKvCustomSkinPanel {
 public:
  using TKvCustomSkinPanel::TKvCustomSkinPanel;
};

}  // namespace korvo
