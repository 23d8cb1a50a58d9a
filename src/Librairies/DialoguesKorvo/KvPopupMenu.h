// TKvPopupMenu: the owner-drawn context menu on QMenu: items measured and drawn by the menu (image bar, horizontal
// gradient, title items, its own highlight colours, shortcuts, right-to-left), a flat window rounded by a mask, the
// placement of a bar-like menu on its monitor. Sub-menus are TKvPopupMenu too (AjouterSousMenu); their items carry
// the handlers of the menu that installed them (TMenuUtilitaires::Menu_SetItemEvent). An item is a title when it has
// no click handler given by SetOnClick, no sub-menu and is no separator. Main thread only.
#pragma once

#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

class TKvPopupMenu;

// The menu animations of the platform, as a set of bits; only kMaNone is kept.
using TMenuAnimations = uint8_t;
inline constexpr TMenuAnimations kMaLeftToRight = 1, kMaRightToLeft = 2, kMaTopToBottom = 4, kMaBottomToTop = 8,
                                 kMaNone = 16;

using TNotifyEventMenu = std::function<void(TKvPopupMenu* ASender)>;
using TypeFunctionQueryColor = std::function<TColor(QAction* ASender)>;
using TypeFunctionQueryFontStyle = std::function<TFontStyles(QAction* ASender)>;
using TypeFunctionQueryText = std::function<std::string(QAction* ASender)>;

// The skin's menu colours: ALight with saturation and luminance lowered by 0.3 and 0.07 points, AMoyen with them
// raised (through hue, saturation and luminance).
void CouleursDegradeMenu(TColor ALight, TColor AMoyen, TColor& ADebut, TColor& AFin);

// The shared 13 × 13 check mark (black on transparent), made at first use.
const QImage& ImageCocheMenu();

class TKvPopupMenu : public QMenu {
 public:
  explicit TKvPopupMenu(QWidget* AOwner = nullptr);
  ~TKvPopupMenu() override;

  // A sub-menu of the same class under a new item, its items drawn by this menu's handlers.
  TKvPopupMenu* AjouterSousMenu(const QString& ATexte);
  // Connects the item's triggered signal to AOnClick and marks it as having a click handler (it is then no title).
  static void SetOnClick(QAction* AItem, std::function<void()> AOnClick);
  static bool AOnClick(const QAction* AItem);
  static bool EstSeparateur(const QAction* AItem);
  static bool EstTitre(const QAction* AItem);

  // Installs the measure and draw handlers on every item (new items get them when added).
  void Loaded();
  // Opens the menu at the screen point and returns once it has closed: OnInitBeforePopup, the background brush on
  // the menu and its sub-menus, Qt's menu animation off for the duration, PopupFerme even when the popup fails.
  virtual void Popup(int AX, int AY);
  // Fires OnPopupClosed.
  virtual void PopupFerme();
  bool EnPopup() const { return FEnPopup; }
  // The control that opens the menu (the owner when none).
  void SetPopupComponent(QWidget* AControl) { FPopupComponent = AControl; }
  QWidget* PopupComponent() const { return FPopupComponent; }

  // The handlers' work, for an item of AMenu (this menu or a sub-menu).
  void MesurerItem(QMenu* AMenu, QAction* AItem, int& ALargeur, int& AHauteur);
  void DessinerItem(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected);
  // The item's font: the title font for a title, else the system menu font or FontName and FontSize.
  QFont PoliceItem(const QAction* AItem) const;

  // ---- Properties ----
  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}
  int MenuItemHeight() const { return FMenuItemHeight; }
  void SetMenuItemHeight(int AValeur) { FMenuItemHeight = AValeur; }
  int SeparatorHeight() const { return FSeparatorHeight; }
  void SetSeparatorHeight(int AValeur) { FSeparatorHeight = AValeur; }
  int BarWidth() const { return FBarWidth; }
  void SetBarWidth(int AValeur) { FBarWidth = AValeur; }
  TColor BarColor() const { return FBarColor; }
  void SetBarColor(TColor AValeur) { FBarColor = AValeur; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur) { FColor = AValeur; }
  TColor EndGradientColor() const { return FEndGradientColor; }
  void SetEndGradientColor(TColor AValeur) { FEndGradientColor = AValeur; }
  TColor SeparatorColor() const { return FSeparatorColor; }
  void SetSeparatorColor(TColor AValeur) { FSeparatorColor = AValeur; }
  TColor CheckedColor() const { return FCheckedColor; }
  void SetCheckedColor(TColor AValeur) { FCheckedColor = AValeur; }
  TColor SelectedBorderColor() const { return FSelectedBorderColor; }
  void SetSelectedBorderColor(TColor AValeur) { FSelectedBorderColor = AValeur; }
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor AValeur) { FSelectedColor = AValeur; }
  TColor SelectedFontColor() const { return FSelectedFontColor; }
  void SetSelectedFontColor(TColor AValeur) { FSelectedFontColor = AValeur; }
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor AValeur) { FFontColor = AValeur; }
  bool FlatMenu() const { return FFlatMenu; }
  void SetFlatMenu(bool AValeur) { FFlatMenu = AValeur; }
  const std::string& FontName() const { return FFontName; }
  void SetFontName(std::string AValeur) { FFontName = std::move(AValeur); }
  int FontSize() const { return FFontSize; }
  void SetFontSize(int AValeur) { FFontSize = AValeur; }
  bool UseSystemFont() const { return FUseSystemFont; }
  void SetUseSystemFont(bool AValeur) { FUseSystemFont = AValeur; }
  int RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int AValeur) { FRayonCourbure = AValeur; }
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur) { FDegrade = AValeur; }
  bool PositionnementLikeBarMenu() const { return FPositionnementLikeBarMenu; }
  void SetPositionnementLikeBarMenu(bool AValeur) { FPositionnementLikeBarMenu = AValeur; }
  // Qt::AlignLeft (the menu starts at the popup point) or Qt::AlignRight (it ends there).
  Qt::Alignment Alignement() const { return FAlignement; }
  void SetAlignement(Qt::Alignment AValeur) { FAlignement = AValeur; }
  TMenuAnimations MenuAnimation() const { return kMaNone; }
  void SetMenuAnimation(TMenuAnimations) {}
  QFont& FontMenuTitre() { return FFontMenuTitre; }

  TNotifyEventMenu OnPopupClosed;
  TNotifyEventMenu OnInitBeforePopup;
  TypeFunctionQueryColor OnCustomFontColorNonSelected;
  TypeFunctionQueryFontStyle OnCustomStyleColorNonSelected;
  TypeFunctionQueryText OnCustomText;

 protected:
  void actionEvent(QActionEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void showEvent(QShowEvent* AEvent) override;
  void initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const override;

 private:
  friend class TStyleMenuKorvo;
  void InstallerGestionnaires(QAction* AItem);
  // The background brush (EndGradientColor with the gradient, else Color) on the menu and its sub-menus.
  void AppliquerFond();
  static void AppliquerFond(QMenu* AMenu, const QColor& ACouleur);
  // The placement of a bar-like menu and the flat window's mask, when the menu is shown.
  void AjusterFenetre();
  // The size of the item for Qt's layout: its own handlers', else this menu's.
  QSize TailleItem(const QAction* AItem) const;

  int FMenuItemHeight = 21;
  int FSeparatorHeight = 21;
  int FBarWidth = 20;
  TColor FBarColor;
  TColor FColor = 0x00008000;
  TColor FEndGradientColor = 0x00000000;
  TColor FSeparatorColor = 0x00FF0000;
  TColor FCheckedColor = 0x00000000;
  TColor FSelectedBorderColor = 0x00FF00FF;
  TColor FSelectedColor = 0x000000FF;
  TColor FSelectedFontColor = 0x00FFFFFF;
  TColor FFontColor = 0x00000000;
  bool FFlatMenu = true;
  std::string FFontName = "Arial";
  int FFontSize = 9;
  bool FUseSystemFont = true;
  int FRayonCourbure = 8;
  bool FDegrade = true;
  bool FPositionnementLikeBarMenu = false;
  Qt::Alignment FAlignement = Qt::AlignLeft;
  QFont FFontMenuTitre;
  bool FEnPopup = false;
  bool FPlacementEnAttente = false;
  QPoint FPointPopup;
  QWidget* FPopupComponent = nullptr;
  TKvPopupMenu* FInstallateur = nullptr;  // the menu whose handlers a sub-menu's items take
  mutable const QAction* FActionMesuree = nullptr;
};

// Takes its colours from the colour set of the control that opens it, when that control finds skin data.
class TKvSkinPopupMenu : public TKvPopupMenu {
 public:
  using TKvPopupMenu::TKvPopupMenu;
  void Popup(int AX, int AY) override;
};

}  // namespace korvo
