// Skinned title panels: the glyphs from the attached skin data's images of the same names (nothing changes without
// skin data or such an image), TKvSkinPanelTitre's principal and secondary looks (TypeTitre), and
// TKvSkinPanelTitreDlg's active and inactive looks (Active) for dialogs. Main thread only.
#pragma once

#include "Librairies/DialoguesKorvo/KvPanelTitre.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"

namespace korvo {

class TKvSkinCustomPanelTitre : public TKvWidgetSkinnable<TKvCustomPanelTitre> {
 public:
  explicit TKvSkinCustomPanelTitre(QWidget* AParent = nullptr);
  TKvCustomSkinnable& KvSkinInformations() { return Attachement(); }

 protected:
  // The glyphs again, in the order help, close, configuration, full screen, contact, photo, pin, assistant.
  virtual void InitialiserSkinData(TKvbsSkinData* ASkinData);
  void ChargerImageBouton(TBoutonTitre ABouton, TKvFlatBoutonImage& AControle) override;
  // Applies the font of the skin's number AFont: name when different, size, colour when the skin gives one, style.
  void AppliquerPolice(TKvbsSkinData& ASkinData, int ANumero, bool ACouleur);
};

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TKvSkinPanelTitre : public TKvSkinCustomPanelTitre {
 public:
  using TKvSkinCustomPanelTitre::TKvSkinCustomPanelTitre;
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AType);

 protected:
  // Principal: CouleurFoncee, gradient to CouleurMoyen1, skin font 3; secondary: CouleurMoyen1 flat, skin font 5.
  void InitialiserSkinData(TKvbsSkinData* ASkinData) override;

 private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

class TKvSkinPanelTitreDlg : public TKvSkinCustomPanelTitre {
 public:
  explicit TKvSkinPanelTitreDlg(QWidget* AParent = nullptr);
  bool Active() const { return FActive; }
  void SetActive(bool AActive);

 protected:
  // Active: CouleurFoncee and skin font 3; inactive: CouleurMoyen1, skin font 6 with CouleurLight as its colour when
  // the panel's differs. The gradient is the panel's colour.
  void InitialiserSkinData(TKvbsSkinData* ASkinData) override;

 private:
  bool FActive = true;
};

}  // namespace korvo
