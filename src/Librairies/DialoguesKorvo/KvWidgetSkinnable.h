// TKvWidgetSkinnable<W>: a Qt widget class W that answers ISkinnable through its TKvCustomSkinnable: its first
// paint stands for the first background erase (it takes its ancestors' skin data then), and a new parent makes it
// look up the tree. Main thread only.
#pragma once

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>
#include <utility>

#include "Librairies/DialoguesKorvo/KvSkinnable.h"

namespace korvo {

template <class W>
class TKvWidgetSkinnable : public W, public ISkinnable {
 public:
  template <class... A>
  explicit TKvWidgetSkinnable(A&&... arguments) : W(std::forward<A>(arguments)...), FSkinnable(this) {}

  TKvbsSkinData* GetKvSkinData() override { return FSkinnable.GetKvSkinData(); }
  void SetKvSkinData(TKvbsSkinData* ASkinData) override { FSkinnable.SetKvSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable.IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable.GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override {
    FSkinnable.SetOnInitialiseSkinData(std::move(AEvenement));
  }
  bool GetUseSkinFont() override { return FSkinnable.GetUseSkinFont(); }
  void SetUseSkinFont(bool AUseSkinFont) override { FSkinnable.SetUseSkinFont(AUseSkinFont); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable.ResetSkinData(ATraiteControleFils); }
  TKvCustomSkinnable& Attachement() { return FSkinnable; }

 protected:
  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange)
      FSkinnable.InitSiNecessaire();
    return W::event(AEvenement);
  }

 private:
  TKvCustomSkinnable FSkinnable;
};

}  // namespace korvo
