// TKvBSWidgetSkinnable<W>: the common pattern of our wrappers of Qt's controls: the widget holds its skin data as
// its own property (IProprieteSkinData) and a skin data name, answers ISkinnable through a TKvBSCustomSkinnable it
// owns (made in the constructor, cleared then freed in the destructor), and takes its ancestors' skin at its first
// paint or on a new parent. EstSkinne: the skin holds the picture of its skin data name; skinned, a control with a
// rounded outline is masked to it. Main thread only.
#pragma once

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>
#include <memory>
#include <string>
#include <utility>

#include "Librairies/DialoguesKorvo/KvSkinnable.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

// The skin's picture that stands for a skin data name ("button" → "BoutonNormal", "gauge" → "JaugeBarre",
// "scrollbar" → "DefilementFond", "panel" → "ZonePage", any other name is the picture's own); nil when absent.
const QImage* ImageSkinPourNom(const TKvbsSkinData* ASkinData, const std::string& ANom);
// A picture of the skin by its own name; nil when absent.
const QImage* ImageSkin(const TKvbsSkinData* ASkinData, const std::string& ANom);

template <class W>
class TKvBSWidgetSkinnable : public W, public ISkinnable, public IProprieteSkinData {
 public:
  template <class... A>
  explicit TKvBSWidgetSkinnable(A&&... arguments)
      : W(std::forward<A>(arguments)...), FSkinnable(std::make_unique<TKvBSCustomSkinnable>(this)) {}
  ~TKvBSWidgetSkinnable() override {
    auto attachement = std::move(FSkinnable);
    attachement.reset();
  }

  TKvbsSkinData* GetKvSkinData() override { return FSkinnable ? FSkinnable->GetKvSkinData() : nullptr; }
  void SetKvSkinData(TKvbsSkinData* ASkinData) override { FSkinnable->SetKvSkinData(ASkinData); }
  bool IsInitialized() override { return FSkinnable && FSkinnable->IsInitialized(); }
  TEventInitSkinData GetOnInitialiseSkinData() override { return FSkinnable->GetOnInitialiseSkinData(); }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) override {
    FSkinnable->SetOnInitialiseSkinData(std::move(AEvenement));
  }
  bool GetUseSkinFont() override { return FSkinnable->GetUseSkinFont(); }
  void SetUseSkinFont(bool AUseSkinFont) override { FSkinnable->SetUseSkinFont(AUseSkinFont); }
  void ResetSkinData(bool ATraiteControleFils) override { FSkinnable->ResetSkinData(ATraiteControleFils); }
  TKvBSCustomSkinnable* KvSkinInformations() { return FSkinnable.get(); }

  TKvbsSkinData* GetSkinDataControle() override { return FSkinData; }
  void SetSkinDataControle(TKvbsSkinData* ASkinData) override {
    FSkinData = ASkinData;
    ChangementSkinData();
    AppliquerMasque();
    this->update();
  }
  const std::string& SkinDataName() const { return FSkinDataName; }
  void SetSkinDataName(std::string ANom) {
    FSkinDataName = std::move(ANom);
    ChangementSkinData();
    AppliquerMasque();
  }
  bool EstSkinne() const { return ImageSkinPourNom(FSkinData, FSkinDataName) != nullptr; }

 protected:
  // After a change of skin data or name (the wrappers' reaction: region, colours, private pictures).
  virtual void ChangementSkinData() {}
  // Skinned, the control's outline is a rounded rectangle of its size (5 x 5 corners); unskinned, no mask.
  void SetMasqueArrondi(bool AValeur) {
    FMasqueArrondi = AValeur;
    AppliquerMasque();
  }
  void AppliquerMasque() {
    if (!FMasqueArrondi) return;
    if (EstSkinne())
      this->setMask(TRegionKorvo::RectangleArrondi(0, 0, this->width(), this->height(), 5, 5).VersQRegion());
    else
      this->clearMask();
  }
  bool event(QEvent* AEvenement) override {
    if (FSkinnable && (AEvenement->type() == QEvent::Paint || AEvenement->type() == QEvent::ParentChange))
      FSkinnable->InitSiNecessaire();
    const bool resultat = W::event(AEvenement);
    if (AEvenement->type() == QEvent::Resize) AppliquerMasque();
    return resultat;
  }

 private:
  std::unique_ptr<TKvBSCustomSkinnable> FSkinnable;
  TKvbsSkinData* FSkinData = nullptr;
  std::string FSkinDataName;
  bool FMasqueArrondi = false;
};

}  // namespace korvo
