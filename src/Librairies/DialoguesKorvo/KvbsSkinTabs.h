// TKvbsSkinPageControl: the tabbed control of the program's windows. In the program's mode (KvMode, on by default)
// it draws its tabs itself: flat tabs whose top-right corner is rounded (KvRayonCourbure), coloured from the skin's
// colour set by state, over a strip in the set's lightest colour, and a page area with rounded corners and a
// two-pixel border (Arrondi). The tab font and height follow the skin. When the tabs do not fit on one line, a
// scroller (a panel with an up-down at the right of the strip) shows them from a first tab; MultiLine removes it
// (Qt's tab bar keeps one line: the tabs are then cut at the right). TKvbsSkinTabSheet: a page whose border never
// goes below the page control's border width + 0.3 × its radius, its background tiled with the skin's page-area
// picture. Main thread only.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QRegion>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTabWidget>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QSpinBox;

namespace korvo {

class TKvbsSkinData;
class TKvbsSkinTabSheet;

// The skin font of the tabs.
inline constexpr int kPoliceSkinOnglets = 0;

// A tab's shape in a w × h bitmap: square corners but the top right, rounded with radius R.
QRegion FormeOnglet(int ALargeur, int AHauteur, int ARayon);

struct TStyleOnglet {
  QColor Texte;
  bool Gras = false;
};

class TKvbsSkinPageControl : public TKvBSWidgetSkinnable<QTabWidget>, public TArrondissableParObjet {
 public:
  explicit TKvbsSkinPageControl(QWidget* AOwner = nullptr);
  ~TKvbsSkinPageControl() override;

  bool KvMode() const { return FKvMode; }
  void SetKvMode(bool AValeur);
  int KvRayonCourbure() const { return FRayon; }
  void SetKvRayonCourbure(int AValeur);
  TKvCustomArrondi& Arrondi() { return FArrondi; }
  QFont DefaultFont;
  int DefaultItemHeight = 20;
  int TabHeight() const { return FTabHeight; }
  void SetTabHeight(int AValeur);
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool AValeur);
  // The scroller's panel when the tabs do not fit (nil otherwise) and its first shown tab.
  QWidget* Scroller() const { return FScroller; }
  QSpinBox* UpDown() const { return FUpDown; }
  // The number of tabs that do not fit on the strip.
  int OngletsCaches() const;

  // The colours (from the skin's colour set once initialised).
  QColor CouleurBande, CouleurOnglet, CouleurOngletSelectionne, CouleurTexteSelectionneInactif, CouleurTexteInactif;
  // The tab texts' colours of the skin (normal, selected, focused, hot).
  QColor CouleurTexteNormal = Qt::black, CouleurTexteSelectionne = Qt::black, CouleurTexteFocus = Qt::black,
         CouleurTexteChaud = Qt::black;
  // The look of tab i's caption.
  TStyleOnglet StyleOnglet(int AIndex, bool AChaud, bool ASelectionne) const;
  // The page-area picture exists in the skin data.
  bool EstSkinnePage() const;
  TKvbsSkinTabSheet* Page(int AIndex) const;
  // Tab i's bitmap as drawn in the strip.
  QImage ImageOnglet(int AIndex, bool AChaud, bool ASelectionne) const;
  int OngletChaud() const { return FChaud; }
  void SetOngletChaud(int AIndex);

 protected:
  TKvCustomArrondi& ObjetArrondi() override { return FArrondi; }
  // The skin's handler: colours from the colour set, then font and tab height.
  virtual void InitialiserSkinData(TKvbsSkinData* ASkinData);
  void ChangementSkinData() override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void tabInserted(int AIndex) override;
  void tabRemoved(int AIndex) override;

 private:
  friend class TBarreOngletsKv;
  void AppliquerPoliceEtHauteur();
  void ExaminerScroller();
  void DefilerOnglets(int APremier);

  bool FKvMode = true;
  int FRayon = 7;
  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  int FTabHeight = 0;
  bool FMultiLine = false;
  QWidget* FScroller = nullptr;
  QSpinBox* FUpDown = nullptr;
  int FChaud = -1;
};

class TKvbsSkinTabSheet : public QWidget {
 public:
  explicit TKvbsSkinTabSheet(QWidget* AOwner = nullptr);
  int BorderWidth() const { return FBorderWidth; }
  // At least the page control's rounding border width + 0.3 × its radius (rounded half to even).
  void SetBorderWidth(int AValeur);
  // The page control holding the sheet (nil when none).
  TKvbsSkinPageControl* PageControl() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  int FBorderWidth = 0;
};

}  // namespace korvo
