#include "Librairies/DialoguesKorvo/KvSkinnable.h"

#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

ISkinnable* TOutilSkinnable::Skinnable(QWidget* AControl) { return dynamic_cast<ISkinnable*>(AControl); }

bool TOutilSkinnable::ChercherSkinData(QWidget* AControl, TKvbsSkinData*& AObjetSkinData) {
  if (ISkinnable* s = Skinnable(AControl); s && s->IsInitialized()) {
    AObjetSkinData = s->GetKvSkinData();
    return true;
  }
  return ChercherSkinDataParents(AControl, AObjetSkinData);
}

bool TOutilSkinnable::ChercherSkinDataParents(QWidget* AControl, TKvbsSkinData*& ASkinData) {
  for (QWidget* parent = AControl ? AControl->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
    if (ISkinnable* s = Skinnable(parent); s && s->IsInitialized()) {
      ASkinData = s->GetKvSkinData();
      return true;
    }
  }
  ASkinData = nullptr;
  return false;
}

void TOutilSkinnable::PropagerSkinData(QWidget* AControl, TKvbsSkinData* ASkinData) {
  if (!AControl) return;
  // A copy: a handler may add or remove children.
  const QObjectList enfants = AControl->children();
  for (QObject* objet : enfants) {
    auto* enfant = qobject_cast<QWidget*>(objet);
    if (!enfant) continue;
    ISkinnable* s = Skinnable(enfant);
    if (!s) {
      PropagerSkinData(enfant, ASkinData);
    } else if (!ASkinData || !s->IsInitialized()) {
      s->SetKvSkinData(ASkinData);
    }
  }
}

void TOutilSkinnable::AppliquerPalette(QWidget* AControl, TKvbsSkinData* ASkinData) {
  if (AControl && ASkinData) AControl->setPalette(ASkinData->Palette());
}

void TKvCustomSkinnable::SetKvSkinData(TKvbsSkinData* ASkinData) {
  if (FKvSkinData == ASkinData) return;
  FKvSkinData = ASkinData;
  TOutilSkinnable::AppliquerPalette(FControl, ASkinData);
  TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(FKvSkinData);
}

bool TKvCustomSkinnable::Init() {
  TKvbsSkinData* trouvee = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParents(FControl, trouvee)) return false;
  SetKvSkinData(trouvee);
  return true;
}

void TKvCustomSkinnable::InitSiNecessaire() {
  if (!IsInitialized()) Init();
}

void TKvCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  if (ATraiteControleFils)
    SetKvSkinData(nullptr);
  else
    FKvSkinData = nullptr;
}

void TKvBSCustomSkinnable::AccederSkinData(bool AEcrire, bool APropager, TKvbsSkinData*& ASkinData) {
  auto* propriete = dynamic_cast<IProprieteSkinData*>(FControl);
  if (!propriete) {
    if (!AEcrire) ASkinData = nullptr;
    return;
  }
  if (!AEcrire) {
    ASkinData = propriete->GetSkinDataControle();
    return;
  }
  if (propriete->GetSkinDataControle() == ASkinData) return;
  propriete->SetSkinDataControle(ASkinData);
  if (APropager && ASkinData) {
    TOutilSkinnable::AppliquerPalette(FControl, ASkinData);
    TOutilSkinnable::PropagerSkinData(FControl, ASkinData);
  }
}

TKvbsSkinData* TKvBSCustomSkinnable::GetKvSkinData() {
  TKvbsSkinData* valeur = nullptr;
  AccederSkinData(false, true, valeur);
  return valeur;
}

void TKvBSCustomSkinnable::SetKvSkinData(TKvbsSkinData* ASkinData) {
  AccederSkinData(true, true, ASkinData);
  if (ASkinData && FOnInitialiseSkinData) FOnInitialiseSkinData(ASkinData);
}

bool TKvBSCustomSkinnable::IsInitialized() { return GetKvSkinData() != nullptr; }

bool TKvBSCustomSkinnable::Init() {
  TKvbsSkinData* trouvee = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParents(FControl, trouvee)) return false;
  SetKvSkinData(trouvee);
  return true;
}

void TKvBSCustomSkinnable::InitSiNecessaire() {
  if (!IsInitialized()) Init();
}

void TKvBSCustomSkinnable::ResetSkinData(bool ATraiteControleFils) {
  TKvbsSkinData* nul = nullptr;
  if (ATraiteControleFils)
    SetKvSkinData(nul);
  else
    AccederSkinData(true, false, nul);
}

}  // namespace korvo
