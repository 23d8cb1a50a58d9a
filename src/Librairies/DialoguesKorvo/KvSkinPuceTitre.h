// TKvSkinPuceTitre: the bullet title attached to the skin: the bullet is the skin's picture "puce" (a grey 8 × 8
// disc on transparency without skin or without that picture), the background the colour set's CouleurLight, the
// line CouleurMoyen1 and, with UseSkinFont, skin font 2. Main thread only.
#pragma once

#include <string>

#include "Librairies/DialoguesKorvo/KvPuceTitre.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

class TKvSkinPuceTitre : public TKvWidgetSkinnable<TKvCustomPuceTitre> {
 public:
  explicit TKvSkinPuceTitre(QWidget* AOwner = nullptr);

  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }
  // The index of the skin's picture "puce" (−1: not looked up yet, or absent).
  int IndiceElement() const { return FIndice; }
  int LargeurPuce() override;
  int HauteurPuce() override;
  // Built at each call from the element (or the grey disc) and kept as Picture.
  QImage GraphicPuce() override;
  // Does not follow Picture: the skin rebuilds it.
  void SetPicture(const QImage&) override {}

 protected:
  // Newly attached skin data: the element looked up, the colours and the font taken.
  virtual void SurSkinData(TKvbsSkinData* ASkinData);

 private:
  void ChercherElement();

  std::string FNomElement = "puce";
  int FIndice = -1;
  QImage FElement;
};

}  // namespace korvo
