// The skin-attached wrappers of Qt's boxes and edits: scroll box (CouleurLight background, the bevel properties with
// their defaults), spin edit (no painting once its destruction began), mask edit, password edit, each 17 high and,
// skinned, masked to 5 x 5 corners; and the drop-down list of the combo boxes (white, its scroll bar one of ours, no
// skin attachment of its own). Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpinBox>
#include <cstdint>

#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

class TKvbsSkinScrollBar;

enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };
// Left, top, right, bottom.
inline constexpr uint8_t kBevelEdgesTous = 0x0F;

class TKvbsSkinScrollBox : public TKvBSWidgetSkinnable<QScrollArea> {
 public:
  explicit TKvbsSkinScrollBox(QWidget* AOwner = nullptr);

  uint8_t BevelEdges = kBevelEdgesTous;
  TBevelCut BevelInner = TBevelCut::bvRaised;
  TBevelCut BevelOuter = TBevelCut::bvLowered;
  TBevelKind BevelKind = TBevelKind::bkNone;
  int BevelWidth = 1;

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
};

class TKvbsSkinSpinEdit : public TKvBSWidgetSkinnable<QSpinBox> {
 public:
  explicit TKvbsSkinSpinEdit(QWidget* AOwner = nullptr);
  ~TKvbsSkinSpinEdit() override;
  bool PeintureArretee() const { return FPeintureArretee; }

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  bool FPeintureArretee = false;
};

class TKvbsSkinMaskEdit : public TKvBSWidgetSkinnable<QLineEdit> {
 public:
  explicit TKvbsSkinMaskEdit(QWidget* AOwner = nullptr);
};

class TKvbsSkinPasswordEdit : public TKvBSWidgetSkinnable<QLineEdit> {
 public:
  explicit TKvbsSkinPasswordEdit(QWidget* AOwner = nullptr);
};

// Skinned (its ancestors' skin holds the list's picture) it is masked to rounded corners.
class TKvbsPopupListBox : public QListWidget {
 public:
  explicit TKvbsPopupListBox(QWidget* AOwner = nullptr);
  TKvbsSkinScrollBar* BarreDefilement() const { return FBarre; }
  bool EstSkinne() const;

 protected:
  bool event(QEvent* AEvent) override;

 private:
  TKvbsSkinScrollBar* FBarre;
};

}  // namespace korvo
