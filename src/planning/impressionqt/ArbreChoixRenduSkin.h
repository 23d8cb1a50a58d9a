// TArbreChoixRenduSkin: the rendering choice's tree on the skinned tree control (nodes added with the control's
// rules, found by identifier). Main thread only, as the control.
#pragma once

#include "planning/impressionqt/SupImpressionChoixRenduClient.h"

namespace korvo {

class TArbreChoixRenduSkin : public IArbreChoixRendu {
 public:
  // Not owned.
  explicit TArbreChoixRenduSkin(TKvSkinTreeControl* AControle) : FControle(AControle) {}

  void Vider() override;
  TNoeud AjouterNoeud(TNoeud AParent, TypeControlNoeud ATypeControl, bool ACheck, const std::string& ATexte,
                      int32_t AIdent, TOrdresNodeTreeControl* AOrdres, int32_t AElementOrdonne,
                      bool AReductionPossible) override;
  bool Existe(int32_t AIdent) const override;
  bool EstCoche(int32_t AIdent) const override;
  bool EstValide(int32_t AIdent) const override;
  void CocherNoeud(int32_t AIdent, bool ACoche) override;

 private:
  TKvSkinTreeControl* FControle;
};

}  // namespace korvo
