// The skin attachment of widgets: ISkinnable (answered by every skinned widget through its attachment object),
// TOutilSkinnable (the walks up and down Qt's parent tree), TKvCustomSkinnable (the attachment of our own widgets,
// which holds the skin data) and TKvBSCustomSkinnable (that of our wrappers of Qt's controls, whose skin data is
// the control's own property, IProprieteSkinData). Widgets are owned by their Qt parent, never by the interface.
// Attaching skin data gives the widget the skin's palette, so plain Qt children follow. Main thread only.
#pragma once

#include <functional>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

class QWidget;

namespace korvo {

class TKvbsSkinData;

using TEventInitSkinData = std::function<void(TKvbsSkinData* AKvbsSkinData)>;

// Not counted: a widget answers it by dynamic_cast and lives as long as its Qt parent says.
class ISkinnable {
  KORVO_INTERFACE(ISkinnable, "{6B1E9C42-7A3D-4E58-B0F2-91C4D2A7E3B6}")
 public:
  virtual TKvbsSkinData* GetKvSkinData() = 0;
  virtual void SetKvSkinData(TKvbsSkinData* ASkinData) = 0;
  virtual bool IsInitialized() = 0;
  virtual TEventInitSkinData GetOnInitialiseSkinData() = 0;
  virtual void SetOnInitialiseSkinData(TEventInitSkinData AEventInitSkinData) = 0;
  virtual bool GetUseSkinFont() = 0;
  virtual void SetUseSkinFont(bool AUseSkinFont) = 0;
  virtual void ResetSkinData(bool ATraiteControleFils) = 0;

 protected:
  ~ISkinnable() = default;
};

// The skin-data property of our wrappers of Qt's controls.
class IProprieteSkinData {
 public:
  virtual TKvbsSkinData* GetSkinDataControle() = 0;
  virtual void SetSkinDataControle(TKvbsSkinData* ASkinData) = 0;

 protected:
  ~IProprieteSkinData() = default;
};

class TOutilSkinnable {
 public:
  TOutilSkinnable() = delete;
  // Nil when the widget does not answer ISkinnable.
  static ISkinnable* Skinnable(QWidget* AControl);
  // The widget's own skin data when it is initialised, else its ancestors'.
  static bool ChercherSkinData(QWidget* AControl, TKvbsSkinData*& AObjetSkinData);
  static bool ChercherSkinDataParents(QWidget* AControl, TKvbsSkinData*& ASkinData);
  // Down the children in order: a child that is not skinnable is searched in turn; an uninitialised skinnable
  // child (any skinnable child when ASkinData is nil) receives it and carries it on; an initialised one is left
  // alone with everything below it.
  static void PropagerSkinData(QWidget* AControl, TKvbsSkinData* ASkinData);
  // The skin's palette (ASkinData not nil).
  static void AppliquerPalette(QWidget* AControl, TKvbsSkinData* ASkinData);
};

class TKvCustomSkinnable {
 public:
  explicit TKvCustomSkinnable(QWidget* AControl) : FControl(AControl) {}

  TKvbsSkinData* GetKvSkinData() const { return FKvSkinData; }
  void SetKvSkinData(TKvbsSkinData* ASkinData);
  bool IsInitialized() const { return FKvSkinData != nullptr; }
  // Takes the skin data of the nearest initialised ancestor; whether one was found.
  bool Init();
  void InitSiNecessaire();
  // True: detaches this widget and its subtree; False: only this attachment forgets, without event.
  void ResetSkinData(bool ATraiteControleFils);
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }
  TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) { FOnInitialiseSkinData = std::move(AEvenement); }

 private:
  TKvbsSkinData* FKvSkinData = nullptr;
  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  QWidget* FControl;
};

class TKvBSCustomSkinnable {
 public:
  // AControl answers IProprieteSkinData (otherwise it never holds skin data).
  explicit TKvBSCustomSkinnable(QWidget* AControl) : FControl(AControl) {}

  TKvbsSkinData* GetKvSkinData();
  // Fires OnInitialiseSkinData for non-nil skin data, also when it did not change.
  void SetKvSkinData(TKvbsSkinData* ASkinData);
  bool IsInitialized();
  bool Init();
  void InitSiNecessaire();
  // True: SetKvSkinData(nil), which does not reach the children; False: nil without propagation.
  void ResetSkinData(bool ATraiteControleFils);
  bool GetUseSkinFont() const { return FUseSkinFont; }
  void SetUseSkinFont(bool AUseSkinFont) { FUseSkinFont = AUseSkinFont; }
  TEventInitSkinData GetOnInitialiseSkinData() const { return FOnInitialiseSkinData; }
  void SetOnInitialiseSkinData(TEventInitSkinData AEvenement) { FOnInitialiseSkinData = std::move(AEvenement); }

 private:
  // Reads or writes the control's property; a write that changed a value to non-nil skin data propagates when
  // APropager.
  void AccederSkinData(bool AEcrire, bool APropager, TKvbsSkinData*& ASkinData);

  TEventInitSkinData FOnInitialiseSkinData;
  bool FUseSkinFont = true;
  QWidget* FControl;
};

}  // namespace korvo
