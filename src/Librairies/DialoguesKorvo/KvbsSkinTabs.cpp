#include "Librairies/DialoguesKorvo/KvbsSkinTabs.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <algorithm>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

namespace {
constexpr QRgb kOngletChaudSansSkin = qRgb(182, 189, 210);
constexpr QRgb kOngletFocusSansSkin = qRgb(133, 146, 181);
}  // namespace

QRegion FormeOnglet(int ALargeur, int AHauteur, int ARayon) {
  QRegion forme(0, 0, std::max(0, ALargeur - ARayon), AHauteur);
  if (ARayon > 0) {
    forme += QRegion(ALargeur - 2 * ARayon, 0, 2 * ARayon, 2 * ARayon, QRegion::Ellipse);
    if (ARayon < AHauteur) forme += QRegion(ALargeur - ARayon, ARayon, ARayon, AHauteur - ARayon);
  }
  return forme;
}

// The tab bar of the program's mode: its tabs drawn by the page control.
class TBarreOngletsKv : public QTabBar {
 public:
  explicit TBarreOngletsKv(TKvbsSkinPageControl* APage) : QTabBar(APage), FPage(APage) {
    setMouseTracking(true);
    setUsesScrollButtons(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
  }

 public:
  QSize TailleOnglet(int AIndex) const { return tabSizeHint(AIndex); }

 protected:
  QSize tabSizeHint(int AIndex) const override {
    const QSize qt = QTabBar::tabSizeHint(AIndex);
    if (!FPage->KvMode()) return qt;
    QFont police = font();
    police.setBold(true);
    const int hauteur = FPage->TabHeight() > 0 ? FPage->TabHeight() : FPage->DefaultItemHeight;
    return {QFontMetrics(police).horizontalAdvance(tabText(AIndex)) + 20 + FPage->KvRayonCourbure(), hauteur};
  }
  void paintEvent(QPaintEvent* AEvent) override {
    if (!FPage->KvMode() || count() == 0) return QTabBar::paintEvent(AEvent);
    QPainter p(this);
    p.fillRect(rect(), FPage->CouleurBande);
    for (int i = 0; i < count(); ++i)
      if (isTabVisible(i))
        p.drawImage(tabRect(i).topLeft(), FPage->ImageOnglet(i, i == FPage->OngletChaud(), i == currentIndex()));
    // The selected tab once more, on top.
    if (currentIndex() >= 0 && isTabVisible(currentIndex()))
      p.drawImage(tabRect(currentIndex()).topLeft(),
                  FPage->ImageOnglet(currentIndex(), currentIndex() == FPage->OngletChaud(), true));
  }
  void mouseMoveEvent(QMouseEvent* AEvent) override {
    FPage->SetOngletChaud(tabAt(AEvent->position().toPoint()));
    QTabBar::mouseMoveEvent(AEvent);
  }
  void leaveEvent(QEvent* AEvent) override {
    FPage->SetOngletChaud(-1);
    QTabBar::leaveEvent(AEvent);
  }

 private:
  TKvbsSkinPageControl* FPage;
};

TKvbsSkinPageControl::TKvbsSkinPageControl(QWidget* AOwner) : TKvBSWidgetSkinnable<QTabWidget>(AOwner), FArrondi(this) {
  setTabBar(new TBarreOngletsKv(this));
  SetSkinDataName("tab");
  DefaultFont = QFont(QStringLiteral("Arial"));
  DefaultFont.setPixelSize(11);
  setFont(DefaultFont);
  using enum TCoinsArrondisKind;
  FArrondi.SetRayonCourbure(7);
  FArrondi.SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.SetMAJRegion(true);
  const QColor bouton = QApplication::palette().color(QPalette::Button);
  CouleurBande = CouleurOnglet = bouton;
  CouleurOngletSelectionne = QColor(kOngletFocusSansSkin);
  CouleurTexteSelectionneInactif = CouleurTexteInactif = QColor(Qt::gray);
  KvSkinInformations()->SetOnInitialiseSkinData([this](TKvbsSkinData* skin) { InitialiserSkinData(skin); });
  // The pages sit inside the page area's two-pixel border.
  if (auto* pile = findChild<QStackedWidget*>()) pile->setContentsMargins(2, 0, 2, 2);
}

TKvbsSkinPageControl::~TKvbsSkinPageControl() = default;

void TKvbsSkinPageControl::SetKvMode(bool AValeur) {
  FKvMode = AValeur;
  tabBar()->updateGeometry();
  update();
}

void TKvbsSkinPageControl::SetKvRayonCourbure(int AValeur) {
  FRayon = std::max(0, AValeur);
  tabBar()->update();
}

void TKvbsSkinPageControl::SetTabHeight(int AValeur) {
  FTabHeight = AValeur;
  AppliquerPoliceEtHauteur();
}

void TKvbsSkinPageControl::SetMultiLine(bool AValeur) {
  FMultiLine = AValeur;
  ExaminerScroller();
}

void TKvbsSkinPageControl::SetOngletChaud(int AIndex) {
  if (AIndex == FChaud) return;
  FChaud = AIndex;
  tabBar()->update();
}

TKvbsSkinTabSheet* TKvbsSkinPageControl::Page(int AIndex) const {
  return dynamic_cast<TKvbsSkinTabSheet*>(widget(AIndex));
}

bool TKvbsSkinPageControl::EstSkinnePage() const {
  return const_cast<TKvbsSkinPageControl*>(this)->GetSkinDataControle() != nullptr &&
         ImageSkin(const_cast<TKvbsSkinPageControl*>(this)->GetSkinDataControle(), "ZonePage") != nullptr;
}

void TKvbsSkinPageControl::InitialiserSkinData(TKvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  const TJeuxCouleurs& c = ASkinData->SkinJeuxCouleurs();
  CouleurBande = TKvbsSkinData::VersQColor(c.CouleurLight);
  CouleurOngletSelectionne = TKvbsSkinData::VersQColor(c.CouleurFoncee);
  CouleurOnglet = TKvbsSkinData::VersQColor(c.CouleurMoyen1);
  CouleurTexteSelectionneInactif = TKvbsSkinData::VersQColor(c.CouleurMoyen1);
  CouleurTexteInactif = TKvbsSkinData::VersQColor(c.CouleurFoncee);
  if (FScroller != nullptr) {
    QPalette palette = FScroller->palette();
    palette.setColor(QPalette::Window, CouleurBande);
    FScroller->setPalette(palette);
  }
  FArrondi.CouleurBordure().SetCouleurActive(c.CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(c.CouleurFoncee);
  AppliquerPoliceEtHauteur();
  update();
}

void TKvbsSkinPageControl::ChangementSkinData() {
  if (TKvbsSkinData* skin = GetSkinDataControle()) InitialiserSkinData(skin);
}

void TKvbsSkinPageControl::AppliquerPoliceEtHauteur() {
  TKvbsSkinData* skin = GetSkinDataControle();
  int hauteur = FTabHeight > 0 ? FTabHeight : DefaultItemHeight;
  if (skin == nullptr) {
    setFont(DefaultFont);
  } else {
    const TPoliceSkin& policeSkin = skin->GetFont(kPoliceSkinOnglets);
    if (GetUseSkinFont()) {
      // Heights are character heights in pixels: the skin's + 2, and tabs 6 more than it.
      const QFont& f = policeSkin.Police;
      const int pixels = f.pixelSize() > 0 ? f.pixelSize() : static_cast<int>(std::lround(f.pointSizeF() * 96 / 72));
      QFont police(f.family());
      police.setPixelSize(pixels + 2);
      police.setBold(f.bold());
      police.setItalic(f.italic());
      setFont(police);
      FTabHeight = 6 + pixels;
      hauteur = FTabHeight;
    } else {
      setFont(DefaultFont);
    }
    if (policeSkin.Couleur) CouleurTexteNormal = TKvbsSkinData::VersQColor(*policeSkin.Couleur);
  }
  (void)hauteur;
  tabBar()->setFont(font());
  tabBar()->updateGeometry();
  tabBar()->adjustSize();
  if (FScroller != nullptr) {
    delete FScroller;
    FScroller = nullptr;
    FUpDown = nullptr;
  }
  ExaminerScroller();
  if (currentWidget() != nullptr) currentWidget()->update();
}

TStyleOnglet TKvbsSkinPageControl::StyleOnglet(int AIndex, bool AChaud, bool ASelectionne) const {
  const QWidget* page = widget(AIndex);
  const bool pageActive = page == nullptr || page->isEnabled();
  const bool focus = hasFocus() || tabBar()->hasFocus();
  TStyleOnglet style;
  if (AChaud && !ASelectionne && pageActive) {
    style = {CouleurTexteChaud, true};
  } else if (!isEnabled() || !pageActive) {
    style = {ASelectionne ? CouleurTexteSelectionneInactif : CouleurTexteInactif, false};
  } else if (!ASelectionne) {
    style = {CouleurTexteNormal, false};
  } else {
    style = {focus ? CouleurTexteFocus : CouleurTexteSelectionne, true};
  }
  if (!const_cast<TKvbsSkinPageControl*>(this)->GetUseSkinFont()) style.Gras = true;
  return style;
}

QImage TKvbsSkinPageControl::ImageOnglet(int AIndex, bool AChaud, bool ASelectionne) const {
  if (AIndex < 0 || AIndex >= count()) return {};
  const QRect t = tabBar()->tabRect(AIndex);
  const int w = t.width(), h = t.height();
  if (w <= 0 || h <= 0) return {};
  auto* soi = const_cast<TKvbsSkinPageControl*>(this);
  const bool skinne = soi->GetSkinDataControle() != nullptr;
  const QColor bouton = palette().color(QPalette::Button);
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(skinne ? CouleurBande : bouton);
  QPainter p(&image);
  const bool focus = hasFocus() || tabBar()->hasFocus();
  QColor fond;
  if (AChaud && !ASelectionne)
    fond = skinne ? CouleurOnglet : QColor(kOngletChaudSansSkin);
  else if (ASelectionne && focus)
    fond = skinne ? CouleurOngletSelectionne : QColor(kOngletFocusSansSkin);
  else if (!ASelectionne)
    fond = skinne ? CouleurOnglet : bouton;
  else
    fond = skinne ? CouleurOngletSelectionne : QColor(kOngletChaudSansSkin);
  p.setClipRegion(FormeOnglet(w, h, FRayon));
  p.fillRect(image.rect(), fond);
  p.setClipping(false);
  if (ASelectionne && focus) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(QRect(QPoint(2, 2), QPoint(w - FRayon - 1, h - 3)));
  }
  QFont police = font();
  if (soi->GetUseSkinFont() && !skinne) {
    police = QFont(QStringLiteral("Arial"));
    police.setPixelSize(12);
  }
  const TStyleOnglet style = StyleOnglet(AIndex, AChaud, ASelectionne);
  police.setBold(style.Gras);
  p.setFont(police);
  p.setPen(style.Texte);
  p.drawText(image.rect(), Qt::AlignCenter | Qt::TextSingleLine, tabBar()->tabText(AIndex));
  return image;
}

int TKvbsSkinPageControl::OngletsCaches() const {
  const int disponible = width();
  int total = 0, caches = 0;
  for (int i = 0; i < count(); ++i) {
    total += static_cast<const TBarreOngletsKv*>(tabBar())->TailleOnglet(i).width();
    if (total > disponible) ++caches;
  }
  return caches;
}

void TKvbsSkinPageControl::ExaminerScroller() {
  const int n = OngletsCaches();
  if (n == 0 || FMultiLine) {
    if (FScroller != nullptr) {
      delete FScroller;
      FScroller = nullptr;
      FUpDown = nullptr;
    }
    DefilerOnglets(0);
    return;
  }
  const int hauteur = GetSkinDataControle() == nullptr ? DefaultItemHeight : std::max(FTabHeight, 1);
  if (FScroller == nullptr) {
    FScroller = new QWidget(this);
    FScroller->setAutoFillBackground(true);
    QPalette palette = FScroller->palette();
    palette.setColor(QPalette::Window, CouleurBande);
    FScroller->setPalette(palette);
    FUpDown = new QSpinBox(FScroller);
    FUpDown->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    FUpDown->setFixedSize(2 * DefaultItemHeight, DefaultItemHeight);
    FUpDown->setRange(0, n);
    FUpDown->setSingleStep(1);
    FUpDown->setValue(0);
    QObject::connect(FUpDown, &QSpinBox::valueChanged, this, [this](int APremier) { DefilerOnglets(APremier); });
    FScroller->resize(0, hauteur);
    FScroller->show();
  }
  FUpDown->setMaximum(n);
  FScroller->resize(FUpDown->width() + 2, hauteur);
  FScroller->move(width() - FScroller->width(), 0);
  FUpDown->move(FScroller->width() - FUpDown->width(), 0);
  FScroller->raise();
}

void TKvbsSkinPageControl::DefilerOnglets(int APremier) {
  for (int i = 0; i < count(); ++i) tabBar()->setTabVisible(i, i >= APremier);
}

void TKvbsSkinPageControl::resizeEvent(QResizeEvent* AEvent) {
  FArrondi.SetMAJRegion(true);
  QTabWidget::resizeEvent(AEvent);
  ExaminerScroller();
}

void TKvbsSkinPageControl::tabInserted(int AIndex) {
  QTabWidget::tabInserted(AIndex);
  ExaminerScroller();
}

void TKvbsSkinPageControl::tabRemoved(int AIndex) {
  QTabWidget::tabRemoved(AIndex);
  ExaminerScroller();
}

void TKvbsSkinPageControl::paintEvent(QPaintEvent* AEvent) {
  if (width() <= 0 || height() <= 0) return;
  if (!FKvMode || GetSkinDataControle() == nullptr) return QTabWidget::paintEvent(AEvent);
  QPainter p(this);
  const int haut = tabBar()->isVisible() ? tabBar()->geometry().bottom() + 1 : 0;
  const QRect zone(0, haut, width(), height() - haut);
  p.fillRect(QRect(0, 0, width(), haut), CouleurBande);
  p.fillRect(zone, CouleurBande);
  FArrondi.SetMAJRegion(true);
  FArrondi.AppliquerArrondis(false, &p, FRegion, zone, true);
}

TKvbsSkinTabSheet::TKvbsSkinTabSheet(QWidget* AOwner) : QWidget(AOwner) { SetBorderWidth(5); }

TKvbsSkinPageControl* TKvbsSkinTabSheet::PageControl() const {
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget())
    if (auto* page = dynamic_cast<TKvbsSkinPageControl*>(w)) return page;
  return nullptr;
}

void TKvbsSkinTabSheet::SetBorderWidth(int AValeur) {
  int minimum = 0;
  if (TKvbsSkinPageControl* page = PageControl())
    minimum = static_cast<int>(
        std::nearbyint(static_cast<double>(page->Arrondi().LargeurBordure()) + page->Arrondi().RayonCourbure() * 0.3));
  FBorderWidth = std::max(AValeur, minimum);
  setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
}

void TKvbsSkinTabSheet::paintEvent(QPaintEvent*) {
  TKvbsSkinPageControl* page = PageControl();
  if (width() < 1 || height() < 1 || page == nullptr) return;
  QPainter p(this);
  TKvbsSkinData* skin = page->GetSkinDataControle();
  const QImage* image = skin != nullptr ? ImageSkin(skin, "ZonePage") : nullptr;
  if (image == nullptr || image->isNull()) {
    p.fillRect(rect(), skin != nullptr ? page->CouleurBande : palette().color(QPalette::Button));
    return;
  }
  for (int x = 0; x <= width() / image->width(); ++x)
    for (int y = 0; y <= height() / image->height(); ++y) p.drawImage(x * image->width(), y * image->height(), *image);
}

void TKvbsSkinTabSheet::changeEvent(QEvent* AEvent) {
  QWidget::changeEvent(AEvent);
  if (AEvent->type() == QEvent::EnabledChange)
    if (TKvbsSkinPageControl* page = PageControl()) page->tabBar()->update();
}

}  // namespace korvo
