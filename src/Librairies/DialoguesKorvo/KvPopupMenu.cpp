#include "Librairies/DialoguesKorvo/KvPopupMenu.h"

#include <algorithm>
#include <optional>

#include <QtGui/QAction>
#include <QtGui/QActionEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOption>

#include "Librairies/DialoguesKorvo/KvSkinMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinnable.h"
#include "Librairies/DialoguesKorvo/KvUtilitairesAffichage.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

// Qt lays the menu out with the sizes our items give and no frame or margin of its own.
class TStyleMenuKorvo : public QProxyStyle {
 public:
  TStyleMenuKorvo() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const override {
    switch (AMetric) {
      case PM_MenuPanelWidth:
      case PM_MenuHMargin:
      case PM_MenuVMargin:
      case PM_MenuDesktopFrameWidth:
        return 0;
      default:
        return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
    }
  }

  QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                         const QWidget* AWidget) const override {
    const auto* menu = dynamic_cast<const TKvPopupMenu*>(AWidget);
    if (AType == CT_MenuItem && menu && menu->FActionMesuree) return menu->TailleItem(menu->FActionMesuree);
    return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
  }
};

namespace {

constexpr char kProprieteOnClick[] = "kvOnClick";
constexpr int kHauteurSupplementairePremier = 4;
constexpr int kPiedDernier = 7;

TStyleMenuKorvo* StyleMenu() {
  // Shared by every menu, freed with the application.
  static TStyleMenuKorvo* style = [] {
    auto* s = new TStyleMenuKorvo;
    s->setParent(qApp);
    return s;
  }();
  return style;
}

QColor Q(TColor c) { return TKvbsSkinData::VersQColor(c); }

TColor VersTColor(const QColor& c) {
  return TUtilitairesCouleur::SetRGB(static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
                                     static_cast<uint8_t>(c.blue()));
}

TColor Decaler(TColor couleur, double saturation, double luminance) {
  double t = 0, s = 0, l = 0;
  TUtilitairesCouleur::RGBtoHSL(couleur, t, s, l);
  return TUtilitairesCouleur::HSLtoRGB(t, s + saturation, l + luminance);
}

QString TexteRaccourci(const QAction* item) { return item->shortcut().toString(QKeySequence::NativeText); }

// The icon at its first size (16 × 16 when it has none of its own).
QPixmap PixmapIcone(const QAction* item, bool actif) {
  const QIcon icone = item->icon();
  if (icone.isNull()) return {};
  const QList<QSize> tailles = icone.availableSizes();
  const QSize taille = tailles.isEmpty() ? QSize(16, 16) : tailles.first();
  return icone.pixmap(taille, actif ? QIcon::Normal : QIcon::Disabled);
}

}  // namespace

void CouleursDegradeMenu(TColor ALight, TColor AMoyen, TColor& ADebut, TColor& AFin) {
  ADebut = Decaler(ALight, -0.3, -0.07);
  AFin = Decaler(AMoyen, 0.3, 0.07);
}

const QImage& ImageCocheMenu() {
  static const QImage coche = [] {
    QImage image(13, 13, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPolyline(QPolygon({QPoint(3, 6), QPoint(5, 8), QPoint(9, 3)}));
    return image;
  }();
  return coche;
}

TKvPopupMenu::TKvPopupMenu(QWidget* AOwner)
    : QMenu(AOwner), FBarColor(VersTColor(QApplication::palette().color(QPalette::Button))) {
  FFontMenuTitre = QFont(QStringLiteral("Arial"));
  FFontMenuTitre.setPointSize(8);
  FFontMenuTitre.setBold(true);
  setStyle(StyleMenu());
  setContentsMargins(0, 0, 0, kPiedDernier);
}

TKvPopupMenu::~TKvPopupMenu() = default;

TKvPopupMenu* TKvPopupMenu::AjouterSousMenu(const QString& ATexte) {
  auto* sousMenu = new TKvPopupMenu(this);
  sousMenu->FInstallateur = FInstallateur ? FInstallateur : this;
  sousMenu->setTitle(ATexte);
  addMenu(sousMenu);
  return sousMenu;
}

void TKvPopupMenu::SetOnClick(QAction* AItem, std::function<void()> AOnClick) {
  if (AItem == nullptr) return;
  AItem->setProperty(kProprieteOnClick, true);
  QObject::connect(AItem, &QAction::triggered, AItem, [evenement = std::move(AOnClick)] {
    if (evenement) evenement();
  });
}

bool TKvPopupMenu::AOnClick(const QAction* AItem) { return AItem && AItem->property(kProprieteOnClick).toBool(); }

bool TKvPopupMenu::EstSeparateur(const QAction* AItem) { return AItem->isSeparator() || AItem->text() == "-"; }

bool TKvPopupMenu::EstTitre(const QAction* AItem) {
  return !EstSeparateur(AItem) && !AOnClick(AItem) && AItem->menu() == nullptr;
}

void TKvPopupMenu::InstallerGestionnaires(QAction* AItem) {
  // The item draws its shortcut itself: Qt must not widen the menu's column for it again.
  if (AItem) AItem->setShortcutVisibleInContextMenu(false);
  TMenuUtilitaires::Menu_SetItemEvent(
      AItem,
      [this](QMenu* menu, QAction* item, QPainter& canvas, const QRect& rect, bool selectionne) {
        DessinerItem(menu, item, canvas, rect, selectionne);
      },
      [this](QMenu* menu, QAction* item, int& largeur, int& hauteur) { MesurerItem(menu, item, largeur, hauteur); });
}

void TKvPopupMenu::Loaded() {
  for (QAction* item : actions()) InstallerGestionnaires(item);
}

void TKvPopupMenu::actionEvent(QActionEvent* AEvent) {
  QMenu::actionEvent(AEvent);
  if (AEvent->type() == QEvent::ActionAdded && TMenuUtilitaires::DrawItemEvent(AEvent->action()) == nullptr) {
    // A sub-menu's new item takes the handlers of the menu it belongs to.
    (FInstallateur ? FInstallateur : this)->InstallerGestionnaires(AEvent->action());
  }
  if (FEnPopup) AppliquerFond();
}

void TKvPopupMenu::AppliquerFond(QMenu* AMenu, const QColor& ACouleur) {
  QPalette palette = AMenu->palette();
  palette.setColor(QPalette::Window, ACouleur);
  AMenu->setPalette(palette);
  for (QAction* item : AMenu->actions())
    if (QMenu* sousMenu = item->menu()) AppliquerFond(sousMenu, ACouleur);
}

void TKvPopupMenu::AppliquerFond() { AppliquerFond(this, Q(FDegrade ? FEndGradientColor : FColor)); }

void TKvPopupMenu::Popup(int AX, int AY) {
  if (OnInitBeforePopup) OnInitBeforePopup(this);
  AppliquerFond();
  FPlacementEnAttente = true;
  FPointPopup = QPoint(AX, AY);
  // Qt's menu effect stands for the system's menu animation.
  struct TAnimation {
    bool Active = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    TAnimation() {
      if (Active) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    }
    ~TAnimation() {
      if (Active) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
    }
  } animation;
  FEnPopup = true;
  try {
    QPoint point(AX, AY);
    if (FAlignement & Qt::AlignRight) point.rx() -= sizeHint().width();
    exec(point);
  } catch (...) {
    FEnPopup = false;
    PopupFerme();
    throw;
  }
  FEnPopup = false;
  PopupFerme();
}

void TKvPopupMenu::PopupFerme() {
  if (OnPopupClosed) OnPopupClosed(this);
}

void TKvPopupMenu::initStyleOption(QStyleOptionMenuItem* AOption, const QAction* AAction) const {
  QMenu::initStyleOption(AOption, AAction);
  FActionMesuree = AAction;
}

QSize TKvPopupMenu::TailleItem(const QAction* AItem) const {
  int largeur = 0, hauteur = 0;
  auto* menu = const_cast<TKvPopupMenu*>(this);
  auto* item = const_cast<QAction*>(AItem);
  if (const TEvenementMesureItem* mesure = TMenuUtilitaires::MeasureItemEvent(AItem))
    (*mesure)(menu, item, largeur, hauteur);
  else
    menu->MesurerItem(menu, item, largeur, hauteur);
  return {largeur, hauteur};
}

QFont TKvPopupMenu::PoliceItem(const QAction* AItem) const {
  if (EstTitre(AItem)) return FFontMenuTitre;
  QFont police;
  if (FUseSystemFont) {
    TMenuUtilitaires::Menu_GetSystemFont(police);
  } else {
    police = QFont(QString::fromStdString(FFontName));
    police.setPointSize(FFontSize);
  }
  return police;
}

void TKvPopupMenu::MesurerItem(QMenu* AMenu, QAction* AItem, int& ALargeur, int& AHauteur) {
  AHauteur = EstSeparateur(AItem) ? FSeparatorHeight : FMenuItemHeight;
  if (AMenu->actions().indexOf(AItem) == 0) AHauteur += kHauteurSupplementairePremier;
  const QFontMetrics mesure(PoliceItem(AItem));
  QString texte = AItem->text();
  texte.remove('&');
  ALargeur = mesure.horizontalAdvance(texte) + mesure.horizontalAdvance(TexteRaccourci(AItem)) + FBarWidth + 20;
  if (QMenu* sousMenu = AItem->menu())
    for (QAction* sousItem : sousMenu->actions())
      if (TMenuUtilitaires::DrawItemEvent(sousItem) == nullptr) InstallerGestionnaires(sousItem);
}

void TKvPopupMenu::DessinerItem(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected) {
  const bool separateur = EstSeparateur(AItem), titre = EstTitre(AItem);
  const bool l2r = AMenu->layoutDirection() != Qt::RightToLeft;
  const QPixmap icone = PixmapIcone(AItem, AItem->isEnabled());
  const int b = !icone.isNull() && icone.width() > FBarWidth ? icone.width() + 2 : FBarWidth;
  const bool dernier = TMenuUtilitaires::IsLastMenuVisible(AMenu, AItem);
  const bool premier = AMenu->actions().indexOf(AItem) == 0;
  const bool selectionne = ASelected && AItem->isEnabled() && !titre && !separateur;

  // With the gradient the item is drawn off-screen at (0, 0), then copied.
  QImage tampon;
  std::optional<QPainter> peintreTampon;
  QPainter* p = &ACanvas;
  QRect r = ARect;
  if (FDegrade) {
    tampon = QImage(ARect.width(), ARect.height() + (dernier && !selectionne ? kPiedDernier : 0), QImage::Format_RGB32);
    tampon.fill(Q(FEndGradientColor));
    peintreTampon.emplace(&tampon);
    p = &*peintreTampon;
    r = QRect(0, 0, ARect.width(), ARect.height());
  }
  const std::vector<TColor> couleursDegrade = {FColor, FEndGradientColor};
  QRect contenu = r;
  if (premier) {
    if (FDegrade) TKvDessinerObjet::DrawGradient(*p, r, 1, couleursDegrade, true);
    contenu.setTop(contenu.top() + kHauteurSupplementairePremier);
  }
  const QRect fond = dernier ? r.adjusted(0, 0, 0, kPiedDernier) : r;
  const auto dessinerFond = [&] {
    if (b > 0)
      p->fillRect(l2r ? QRect(fond.left(), fond.top(), b, fond.height())
                      : QRect(fond.right() + 1 - b, fond.top(), b, fond.height()),
                  Q(FBarColor));
    if (FDegrade)
      TKvDessinerObjet::DrawGradient(*p, fond, 1, couleursDegrade, true);
    else
      p->fillRect(l2r ? fond.adjusted(b, 0, 0, 0) : fond.adjusted(0, 0, -b, 0), Q(FColor));
  };
  if (separateur) {
    dessinerFond();
    TMenuUtilitaires::Menu_DrawLineItem(*p, r, Q(FSeparatorColor), b, l2r);
  } else {
    if (selectionne) {
      TMenuUtilitaires::Menu_DrawBackGround(*p, r, Q(FSelectedColor));
      TMenuUtilitaires::Menu_DrawBorder(*p, r, Q(FSelectedBorderColor));
    } else {
      dessinerFond();
    }
    QString texte = OnCustomText ? QString::fromStdString(OnCustomText(AItem)) : AItem->text();
    QFont police = PoliceItem(AItem);
    QColor couleur = Qt::black;
    if (!titre) {
      if (!AItem->isEnabled())
        couleur = QColor(0x80, 0x80, 0x80);
      else if (selectionne)
        couleur = Q(FSelectedFontColor);
      else
        couleur = Q(OnCustomFontColorNonSelected ? OnCustomFontColorNonSelected(AItem) : FFontColor);
      const TFontStyles styles = OnCustomStyleColorNonSelected
                                     ? OnCustomStyleColorNonSelected(AItem)
                                     : (AMenu->defaultAction() == AItem ? fsBold : TFontStyles(0));
      if (styles & fsBold) police.setBold(true);
      if (styles & fsItalic) police.setItalic(true);
      if (styles & fsUnderline) police.setUnderline(true);
      if (styles & fsStrikeOut) police.setStrikeOut(true);
    }
    p->setFont(police);
    p->setPen(couleur);
    p->setBrush(Qt::NoBrush);
    int drapeaux = Qt::AlignVCenter | Qt::TextSingleLine;
    QRect rectTexte;
    if (titre) {
      texte.remove('&');
      rectTexte = l2r ? QRect(QPoint(contenu.left() + b, contenu.top()), contenu.bottomRight())
                      : QRect(contenu.topLeft(), QPoint(contenu.right() - b, contenu.bottom()));
      drapeaux |= Qt::AlignHCenter;
    } else {
      drapeaux |= Qt::TextShowMnemonic | (l2r ? Qt::AlignLeft : Qt::AlignRight);
      rectTexte = l2r ? QRect(QPoint(contenu.left() + b + 4, contenu.top()), contenu.bottomRight())
                      : QRect(QPoint(contenu.left(), contenu.top() + 4), QPoint(contenu.right() - b, contenu.bottom()));
    }
    p->drawText(rectTexte, drapeaux, texte);
    const QString raccourci = TexteRaccourci(AItem);
    if (!raccourci.isEmpty()) {
      const int largeur = QFontMetrics(police).horizontalAdvance(raccourci);
      const QRect rectRaccourci =
          l2r ? QRect(r.left() + r.width() - 16 - largeur, rectTexte.top(), largeur, rectTexte.height())
              : QRect(r.left() + 16, rectTexte.top(), largeur, rectTexte.height());
      p->drawText(rectRaccourci, drapeaux & ~Qt::AlignHCenter, raccourci);
    }
    const int x = l2r ? r.left() + 4 : r.left() + r.width() - 20;
    const int haut = contenu.top();
    if (AItem->isChecked()) {
      if (icone.isNull()) {
        // The shared list's mark once the menus' start-up made it, the drawn one before.
        const QImage& coche = ImagesCocheMenu().empty() ? ImageCocheMenu() : ImagesCocheMenu().front();
        if (AItem->isEnabled()) {
          p->drawImage(x, haut + 3, coche);
        } else {
          QImage grise = coche.copy();
          QPainter g(&grise);
          g.setCompositionMode(QPainter::CompositionMode_SourceIn);
          g.fillRect(grise.rect(), QColor(0x80, 0x80, 0x80));
          g.end();
          p->drawImage(x, haut + 3, grise);
        }
      } else {
        p->setPen(Qt::black);
        p->drawRect(x - 2, haut + 1, 18, 18);  // (x - 2, top + 1) to (x + 17, top + 20), right and bottom excluded
        p->fillRect(QRect(x - 1, haut + 2, 17, 17), Q(FCheckedColor));
      }
    }
    if (!icone.isNull()) p->drawPixmap(x, haut + 3, icone);
  }
  if (peintreTampon) {
    peintreTampon->end();
    ACanvas.drawImage(ARect.topLeft(), tampon);
  }
}

void TKvPopupMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  for (QAction* item : actions()) {
    if (!item->isVisible()) continue;
    const QRect r = actionGeometry(item);
    if (r.isEmpty()) continue;
    const bool selectionne = item == activeAction();
    if (const TEvenementDessinItem* dessin = TMenuUtilitaires::DrawItemEvent(item))
      (*dessin)(this, item, p, r, selectionne);
    else
      DessinerItem(this, item, p, r, selectionne);
  }
}

void TKvPopupMenu::showEvent(QShowEvent* AEvent) {
  QMenu::showEvent(AEvent);
  AjusterFenetre();
}

void TKvPopupMenu::AjusterFenetre() {
  if (FPlacementEnAttente && FPositionnementLikeBarMenu) {
    FPlacementEnAttente = false;
    QScreen* ecran = QGuiApplication::screenAt(FPointPopup);
    if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
    if (ecran != nullptr) {
      const QRect moniteur = ecran->geometry();
      const int w = width();
      if (FAlignement & Qt::AlignRight) {
        if (FPointPopup.x() - w < moniteur.left()) move(moniteur.left(), FPointPopup.y());
      } else if (FPointPopup.x() + w > moniteur.left() + moniteur.width()) {
        move(moniteur.left() + moniteur.width() - w, FPointPopup.y());
      }
    }
  }
  FPlacementEnAttente = false;
  if (FFlatMenu && FRayonCourbure > 0) {
    // Rounded corners, the top-left one square.
    TRegionKorvo region =
        TRegionKorvo::RectangleArrondi(0, 0, width(), height(), 2 * FRayonCourbure, 2 * FRayonCourbure);
    for (int y = 0; y < std::min(FRayonCourbure, height()); ++y)
      region.AjouterSpan(y, 0, std::min(FRayonCourbure, width()));
    setMask(region.VersQRegion());
  } else if (FPositionnementLikeBarMenu) {
    setMask(QRegion(rect()));
  }
}

void TKvSkinPopupMenu::Popup(int AX, int AY) {
  QWidget* controle = PopupComponent() ? PopupComponent() : parentWidget();
  Loaded();
  TKvbsSkinData* skin = nullptr;
  if (controle && TOutilSkinnable::ChercherSkinData(controle, skin) && skin) {
    const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
    if (Degrade()) {
      TColor debut = 0, fin = 0;
      CouleursDegradeMenu(jeu.CouleurLight, jeu.CouleurMoyen1, debut, fin);
      SetBarColor(debut);
      SetColor(debut);
      SetEndGradientColor(fin);
    } else {
      SetColor(jeu.CouleurMoyen1);
      SetBarColor(jeu.CouleurMoyen1);
    }
    SetBarWidth(10);
    SetSelectedColor(jeu.CouleurFoncee);
    SetSelectedBorderColor(jeu.CouleurMoyen1);
    SetSeparatorColor(jeu.CouleurFoncee);
  }
  TKvPopupMenu::Popup(AX, AY);
}

}  // namespace korvo
