// TKvSkinMemo: a multi-line edit without system border or scroll bars: its outline is drawn by its rounding object
// (radius 2, border 1 in CouleurMoyen1 of "Souris"), its vertical scrolling goes through an external skinned scroll
// bar placed by the form (VScrollBar, not owned), the wheel scrolls one line per step, and its context menu is a
// skinned popup menu built at each use (unless PopupMenu is set). Main thread only.
#pragma once

#include <QtCore/QPoint>
#include <QtWidgets/QPlainTextEdit>
#include <functional>
#include <memory>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

class TKvbsSkinScrollBar;
class TKvPopupMenu;
class TKvSkinPopupMenu;

class TKvSkinMemo : public TKvWidgetSkinnable<QPlainTextEdit>, public TArrondissableParObjet {
 public:
  explicit TKvSkinMemo(QWidget* AOwner = nullptr);
  ~TKvSkinMemo() override;

  TKvbsSkinScrollBar* VScrollBar() const { return FVScrollBar; }
  // Resets the bar's range and position, follows its moves and updates it.
  void SetVScrollBar(TKvbsSkinScrollBar* ABarre);
  TKvCustomArrondi& Arrondi() { return FArrondi; }
  // The menu of the last context request (nil before the first).
  TKvSkinPopupMenu* MenuContextuel() const { return FMenu.get(); }
  // Builds the context menu again (items and their states).
  TKvSkinPopupMenu* CreerMenuContextuel();
  // Where the last context menu opened (screen coordinates).
  QPoint PointDernierMenu() const { return FPointMenu; }
  // A menu of the form's own, shown instead of the built one.
  TKvPopupMenu* PopupMenu = nullptr;
  std::function<void(QWidget* ASender)> OnPopup;
  // Updates the bar from the text's lines and the visible ones.
  void MAJBarre();

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  bool event(QEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void wheelEvent(QWheelEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;

 private:
  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  TKvbsSkinScrollBar* FVScrollBar = nullptr;
  std::unique_ptr<TKvSkinPopupMenu> FMenu;
  QPoint FPointMenu;
  bool FEnMAJ = false;
};

}  // namespace korvo
