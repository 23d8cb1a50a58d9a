// TKvMainMenu: the server windows' main menu, a menu bar and its menus drawn by the program: the bar in Color with
// the selected item framed, the menus as owner-drawn popups (TKvPopupMenu windows: flat rounded, the main menu's
// settings) whose items the main menu draws itself: image bar, a vertical gradient over the whole popup, title
// items, pictures and check marks from its image list. Every item gets the main menu's measure and draw handlers,
// also items added later. Created with its form but not attached to it: the form sets it as its menu bar when it
// wants it. Entering and leaving the menu loop is notified, Qt's menu animation off meanwhile. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtWidgets/QMenuBar>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

class TKvMainMenu : public QMenuBar {
 public:
  explicit TKvMainMenu(QWidget* AOwner = nullptr);
  ~TKvMainMenu() override;

  // A menu of the bar, or a sub-menu of one of its menus, with the main menu's settings and handlers.
  TKvPopupMenu* AjouterMenu(const QString& ATitre);
  TKvPopupMenu* AjouterSousMenu(TKvPopupMenu* AMenu, const QString& ATitre);
  // The handlers on every item of every menu.
  void Loaded();
  const std::vector<QPointer<TKvPopupMenu>>& Menus() const { return FMenus; }
  bool DansBoucleMenu() const { return FDansBoucle; }

  int MenuItemHeight() const { return FMenuItemHeight; }
  void SetMenuItemHeight(int AValeur) { Regler(FMenuItemHeight, AValeur); }
  int SeparatorHeight() const { return FSeparatorHeight; }
  void SetSeparatorHeight(int AValeur) { Regler(FSeparatorHeight, AValeur); }
  int BarWidth() const { return FBarWidth; }
  void SetBarWidth(int AValeur) { Regler(FBarWidth, AValeur); }
  TColor BarColor() const { return FBarColor; }
  void SetBarColor(TColor AValeur) { Regler(FBarColor, AValeur); }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur) { Regler(FColor, AValeur); }
  TColor EndGradientColor() const { return FEndGradientColor; }
  void SetEndGradientColor(TColor AValeur) { Regler(FEndGradientColor, AValeur); }
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur) { Regler(FDegrade, AValeur); }
  TColor SeparatorColor() const { return FSeparatorColor; }
  void SetSeparatorColor(TColor AValeur) { Regler(FSeparatorColor, AValeur); }
  TColor SelectedBorderColor() const { return FSelectedBorderColor; }
  void SetSelectedBorderColor(TColor AValeur) { Regler(FSelectedBorderColor, AValeur); }
  TColor SelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(TColor AValeur) { Regler(FSelectedColor, AValeur); }
  TColor SelectedFontColor() const { return FSelectedFontColor; }
  void SetSelectedFontColor(TColor AValeur) { Regler(FSelectedFontColor, AValeur); }
  TColor FontColor() const { return FFontColor; }
  void SetFontColor(TColor AValeur) { Regler(FFontColor, AValeur); }
  TColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(TColor AValeur) { Regler(FBorderColor, AValeur); }
  TColor CheckedColor() const { return FCheckedColor; }
  void SetCheckedColor(TColor AValeur) { Regler(FCheckedColor, AValeur); }
  bool FlatMenu() const { return FFlatMenu; }
  void SetFlatMenu(bool AValeur) { Regler(FFlatMenu, AValeur); }
  const std::string& FontName() const { return FFontName; }
  void SetFontName(const std::string& AValeur) { Regler(FFontName, AValeur); }
  int FontSize() const { return FFontSize; }
  void SetFontSize(int AValeur) { Regler(FFontSize, AValeur); }
  bool UseSystemFont() const { return FUseSystemFont; }
  void SetUseSystemFont(bool AValeur) { Regler(FUseSystemFont, AValeur); }
  int RayonCourbure() const { return FRayonCourbure; }
  void SetRayonCourbure(int AValeur) { Regler(FRayonCourbure, AValeur); }
  const QFont& FontMenuTitre() const { return FFontMenuTitre; }
  void SetFontMenuTitre(const QFont& AValeur);

  // The items' pictures, an item taking the one at its index (SetImageIndex). Without a list of its own the menu uses
  // an internal one holding the check mark (16 × 16, transparent), drawn for checked items without a picture.
  const std::vector<QImage>& Images() const { return FImages ? *FImages : FImagesInternes; }
  void SetImages(std::vector<QImage> AImages);
  void RetirerImages();
  static void SetImageIndex(QAction* AItem, int AIndex);
  // -1 when the item has none.
  static int ImageIndex(const QAction* AItem);

  // Entering (true) and leaving (false) the menu loop.
  std::function<void(TKvMainMenu* ASender, bool AEntree)> NotifyEnterLoop;

  // The handlers' work for an item of one of the menus.
  void MesurerItem(QMenu* AMenu, QAction* AItem, int& ALargeur, int& AHauteur);
  void DessinerItem(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected);

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  template <class T>
  void Regler(T& AChamp, const T& AValeur) {
    AChamp = AValeur;
    AppliquerReglages();
  }
  void AppliquerReglages();
  void AppliquerReglages(TKvPopupMenu* AMenu);
  void Suivre(TKvPopupMenu* AMenu);
  void InstallerGestionnaires(QAction* AItem);
  void EntreeBoucle();
  void SortieBoucle();

  std::vector<QPointer<TKvPopupMenu>> FMenus;
  int FMenuItemHeight = 21;
  int FSeparatorHeight = 10;
  int FBarWidth = 26;
  TColor FBarColor;
  TColor FColor = 0x00FFFFFF;
  TColor FEndGradientColor = 0;
  bool FDegrade = true;
  TColor FSeparatorColor = 0x00808080;
  TColor FSelectedBorderColor;
  TColor FSelectedColor;
  TColor FSelectedFontColor = 0x00FFFFFF;
  TColor FFontColor = 0x00FFFFFF;
  TColor FBorderColor = 0;
  TColor FCheckedColor = 0;
  bool FFlatMenu = false;
  std::string FFontName = "Arial";
  int FFontSize = 9;
  bool FUseSystemFont = true;
  int FRayonCourbure = 8;
  QFont FFontMenuTitre;
  std::optional<std::vector<QImage>> FImages;
  std::vector<QImage> FImagesInternes;
  bool FDansBoucle = false;
  bool FAnimationCoupee = false;
};

// The settings the server's main window gives its menu.
void AppliquerReglagesFenetreServeur(TKvMainMenu& AMenu);

}  // namespace korvo
