// TKvSkinFrame: the base of the program's frames: a TKvFrame with the skin attachment (it takes its new window's
// skin when given a parent, or at its first paint) and five events. Made by TKvCustomFrame::Creer: OnLoaded after
// the build step, then, with the second constructor, the skin data and its OnPostInitSkinData, then OnCreate.
// OnDestroy fires first in this class's destructor, while the frame's controls (its Qt children) exist; a subclass's
// own members are gone by then, so its handler reaches the frame and its controls only. Main thread only.
#pragma once

#include <functional>

#include "Librairies/DialoguesKorvo/KvFrame.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

using TFrameEvent = std::function<void()>;

class TKvSkinFrame : public TKvWidgetSkinnable<TKvFrame> {
 public:
  explicit TKvSkinFrame(QWidget* AOwner = nullptr);
  // The skin data is attached before OnCreate.
  TKvSkinFrame(QWidget* AOwner, TKvbsSkinData* ASkinData);
  ~TKvSkinFrame() override;

  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

  TFrameEvent OnCreate;
  TFrameEvent OnDestroy;
  TFrameEvent OnLoaded;
  TFrameEvent OnShowingChanged;
  std::function<void(TKvbsSkinData* ASender)> OnPostInitSkinData;

 protected:
  // The frame's background becomes the skin's CouleurLight, then OnPostInitSkinData.
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
  void Loaded() override;
  void ApresConstruction() override;
  bool event(QEvent* AEvent) override;

 private:
  TKvbsSkinData* FSkinDataInitiale = nullptr;
};

}  // namespace korvo
