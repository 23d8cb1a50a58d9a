#include "ServeurGraphique/Ecrans/KvMainMenu.h"

#include <QtGui/QAction>
#include <QtGui/QActionEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionMenuItem>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvSkinMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"
#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"
#include "ServeurGraphique/Ecrans/ReglesControlesEcrans.h"

namespace korvo {

namespace {

QColor Q(TColor ACouleur) { return TKvbsSkinData::VersQColor(ACouleur); }

constexpr char kProprieteImageIndex[] = "kvImageIndex";
constexpr int kCoteImageInterne = 16;
constexpr int kSupplementPremier = 4;  // the first item of a sub-menu is this much taller

// The menus' check mark centred on a transparent 16 × 16 square.
QImage ImageCocheInterne() {
  const QImage& coche = ImagesCocheMenu().empty() ? ImageCocheMenu() : ImagesCocheMenu().front();
  QImage image(kCoteImageInterne, kCoteImageInterne, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.drawImage((kCoteImageInterne - coche.width()) / 2, (kCoteImageInterne - coche.height()) / 2, coche);
  return image;
}

QImage Grisee(const QImage& AImage) {
  QImage grise = AImage.convertToFormat(QImage::Format_ARGB32);
  QPainter g(&grise);
  g.setCompositionMode(QPainter::CompositionMode_SourceIn);
  g.fillRect(grise.rect(), QColor(0x80, 0x80, 0x80));
  return grise;
}

// The item's picture: its own icon at its first size, else the list's image at its index; null without one.
QImage ImageItem(const QAction* AItem, const std::vector<QImage>& AImages) {
  const QIcon icone = AItem->icon();
  if (!icone.isNull()) {
    const QList<QSize> tailles = icone.availableSizes();
    const QSize taille = tailles.isEmpty() ? QSize(16, 16) : tailles.first();
    return icone.pixmap(taille, AItem->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
  }
  const int index = TKvMainMenu::ImageIndex(AItem);
  if (index < 0 || index >= static_cast<int>(AImages.size())) return {};
  return AItem->isEnabled() ? AImages[index] : Grisee(AImages[index]);
}

}  // namespace

TKvMainMenu::TKvMainMenu(QWidget* AOwner)
    : QMenuBar(AOwner),
      FBarColor(kClBtnFace),
      FSelectedBorderColor(kClHighlight),
      FSelectedColor(kClHighlight),
      FFontMenuTitre(QStringLiteral("Arial"), 8) {
  FFontMenuTitre.setBold(true);
  FImagesInternes.push_back(ImageCocheInterne());
  // Not the form's menu until the form attaches it.
  setNativeMenuBar(false);
  setAutoFillBackground(false);
}

TKvMainMenu::~TKvMainMenu() {
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
}

void TKvMainMenu::SetFontMenuTitre(const QFont& AValeur) {
  FFontMenuTitre = AValeur;
  AppliquerReglages();
}

void TKvMainMenu::SetImages(std::vector<QImage> AImages) {
  FImages = std::move(AImages);
  AppliquerReglages();
}

void TKvMainMenu::RetirerImages() {
  FImages.reset();
  AppliquerReglages();
}

void TKvMainMenu::SetImageIndex(QAction* AItem, int AIndex) {
  if (AItem) AItem->setProperty(kProprieteImageIndex, AIndex);
}

int TKvMainMenu::ImageIndex(const QAction* AItem) {
  const QVariant index = AItem->property(kProprieteImageIndex);
  return index.isValid() ? index.toInt() : -1;
}

TKvPopupMenu* TKvMainMenu::AjouterMenu(const QString& ATitre) {
  auto* menu = new TKvPopupMenu(this);
  menu->setTitle(ATitre);
  Suivre(menu);
  addMenu(menu);
  return menu;
}

TKvPopupMenu* TKvMainMenu::AjouterSousMenu(TKvPopupMenu* AMenu, const QString& ATitre) {
  auto* sous = new TKvPopupMenu(AMenu);
  sous->setTitle(ATitre);
  Suivre(sous);
  QAction* item = AMenu->addMenu(sous);
  InstallerGestionnaires(item);
  return sous;
}

void TKvMainMenu::Suivre(TKvPopupMenu* AMenu) {
  FMenus.emplace_back(AMenu);
  AMenu->installEventFilter(this);
  AppliquerReglages(AMenu);
  QObject::connect(AMenu, &QMenu::aboutToShow, this, [this] {
    if (!FDansBoucle) EntreeBoucle();
  });
  QObject::connect(AMenu, &QMenu::aboutToHide, this, [this, AMenu] {
    // The loop ends when the last open menu closes.
    for (const QPointer<TKvPopupMenu>& m : FMenus)
      if (m && m != AMenu && m->isVisible()) return;
    if (FDansBoucle) SortieBoucle();
  });
}

void TKvMainMenu::Loaded() {
  for (const QPointer<TKvPopupMenu>& menu : FMenus)
    if (menu)
      for (QAction* item : menu->actions()) InstallerGestionnaires(item);
}

void TKvMainMenu::InstallerGestionnaires(QAction* AItem) {
  if (!AItem) return;
  AItem->setShortcutVisibleInContextMenu(false);
  TMenuUtilitaires::Menu_SetItemEvent(
      AItem,
      [this](QMenu* menu, QAction* item, QPainter& canvas, const QRect& rect, bool selectionne) {
        DessinerItem(menu, item, canvas, rect, selectionne);
      },
      [this](QMenu* menu, QAction* item, int& largeur, int& hauteur) { MesurerItem(menu, item, largeur, hauteur); });
}

bool TKvMainMenu::eventFilter(QObject* AObjet, QEvent* AEvent) {
  // Before the menu's own handling, so that an item added later gets this menu's handlers.
  if (AEvent->type() == QEvent::ActionAdded) InstallerGestionnaires(static_cast<QActionEvent*>(AEvent)->action());
  return QMenuBar::eventFilter(AObjet, AEvent);
}

void TKvMainMenu::MesurerItem(QMenu* AMenu, QAction* AItem, int& ALargeur, int& AHauteur) {
  auto* popup = dynamic_cast<TKvPopupMenu*>(AMenu);
  const bool separateur = AItem->isSeparator();
  AHauteur = HauteurItemMenu(separateur, AMenu->actions().indexOf(AItem) == 0, FMenuItemHeight, FSeparatorHeight);
  const QFontMetrics mesure(popup ? popup->PoliceItem(AItem) : AMenu->font());
  QString texte = AItem->text();
  texte.remove('&');
  const int icone = ImageItem(AItem, Images()).width();
  ALargeur = LargeurItemMenu(false, mesure.horizontalAdvance(texte),
                             mesure.horizontalAdvance(AItem->shortcut().toString(QKeySequence::NativeText)),
                             LargeurBarreMenu(FBarWidth, icone));
}

void TKvMainMenu::DessinerItem(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected) {
  auto* popup = dynamic_cast<TKvPopupMenu*>(AMenu);
  const bool separateur = TKvPopupMenu::EstSeparateur(AItem), titre = TKvPopupMenu::EstTitre(AItem);
  const bool selectionne = ASelected && AItem->isEnabled() && !titre && !separateur;
  const bool premier = AMenu->actions().indexOf(AItem) == 0;
  const bool dernier = TMenuUtilitaires::IsLastMenuVisible(AMenu, AItem);
  const QImage image = ImageItem(AItem, Images());
  const int b = LargeurBarreMenu(FBarWidth, image.width());

  // Drawn off-screen at (0, 0), then copied; the last visible item reaches the popup's bottom.
  const int hauteur = dernier ? std::max(ARect.height(), AMenu->height() - ARect.top()) : ARect.height();
  QImage tampon(ARect.width(), hauteur, QImage::Format_RGB32);
  QPainter p(&tampon);
  const QRect r(0, 0, ARect.width(), ARect.height());
  const QRect fond(0, 0, ARect.width(), hauteur);
  if (FDegrade) {
    // One gradient for the whole popup, from its top to its bottom: each item shows its own band of it.
    QLinearGradient degrade(0, -ARect.top(), 0, AMenu->height() - ARect.top());
    degrade.setColorAt(0, Q(FColor));
    degrade.setColorAt(1, Q(FEndGradientColor));
    p.fillRect(fond, degrade);
  } else {
    p.fillRect(fond, Q(FColor));
  }
  if (b > 0) p.fillRect(QRect(0, 0, b, hauteur), Q(FBarColor));
  QRect contenu = r;
  if (premier) contenu.setTop(contenu.top() + kSupplementPremier);

  if (separateur) {
    TMenuUtilitaires::Menu_DrawLineItem(p, r, Q(FSeparatorColor), b, true);
  } else {
    if (selectionne) {
      TMenuUtilitaires::Menu_DrawBackGround(p, r, Q(FSelectedColor));
      TMenuUtilitaires::Menu_DrawBorder(p, r, Q(FSelectedBorderColor));
    }
    QFont police = popup ? popup->PoliceItem(AItem) : AMenu->font();
    if (!titre && AMenu->defaultAction() == AItem) police.setBold(true);
    p.setFont(police);
    p.setPen(!AItem->isEnabled() ? QColor(0x80, 0x80, 0x80) : Q(selectionne ? FSelectedFontColor : FFontColor));
    p.setBrush(Qt::NoBrush);
    QString texte = AItem->text();
    int drapeaux = Qt::AlignVCenter | Qt::TextSingleLine;
    QRect rectTexte;
    if (titre) {
      texte.remove('&');
      rectTexte = QRect(QPoint(b, contenu.top()), contenu.bottomRight());
      drapeaux |= Qt::AlignHCenter;
    } else {
      rectTexte = QRect(QPoint(b + 4, contenu.top()), contenu.bottomRight());
      drapeaux |= Qt::AlignLeft | Qt::TextShowMnemonic;
    }
    p.drawText(rectTexte, drapeaux, texte);
    const QString raccourci = AItem->shortcut().toString(QKeySequence::NativeText);
    if (!raccourci.isEmpty()) {
      const int largeur = QFontMetrics(police).horizontalAdvance(raccourci);
      p.drawText(QRect(r.width() - 16 - largeur, rectTexte.top(), largeur, rectTexte.height()),
                 Qt::AlignVCenter | Qt::TextSingleLine, raccourci);
    }
    // Pictures 4 pixels after the left edge, vertically centred.
    const int x = 4;
    const auto haut = [&](int AHauteur) { return contenu.top() + (contenu.height() - AHauteur) / 2; };
    if (!image.isNull()) {
      const int y = haut(image.height());
      if (AItem->isChecked()) p.fillRect(QRect(x - 2, y - 2, image.width() + 4, image.height() + 4), Q(FCheckedColor));
      p.drawImage(x, y, image);
    } else if (AItem->isChecked()) {
      if (FImages) {
        // A list of its own but no picture for the item: a framed box.
        const int y = haut(19);
        p.setPen(Qt::black);
        p.drawRect(x - 2, y, 18, 18);
        p.fillRect(QRect(x - 1, y + 1, 17, 17), Q(FCheckedColor));
      } else {
        const QImage& coche = FImagesInternes.front();
        p.drawImage(x, haut(coche.height()), AItem->isEnabled() ? coche : Grisee(coche));
      }
    }
  }
  p.end();
  ACanvas.drawImage(ARect.topLeft(), tampon);
}

void TKvMainMenu::AppliquerReglages() {
  for (const QPointer<TKvPopupMenu>& menu : FMenus)
    if (menu) AppliquerReglages(menu);
  update();
}

void TKvMainMenu::AppliquerReglages(TKvPopupMenu* AMenu) {
  AMenu->SetMenuItemHeight(FMenuItemHeight);
  AMenu->SetSeparatorHeight(FSeparatorHeight);
  AMenu->SetBarWidth(FBarWidth);
  AMenu->SetBarColor(FBarColor);
  AMenu->SetColor(FColor);
  AMenu->SetEndGradientColor(FEndGradientColor);
  AMenu->SetDegrade(FDegrade);
  AMenu->SetSeparatorColor(FSeparatorColor);
  AMenu->SetSelectedBorderColor(FSelectedBorderColor);
  AMenu->SetSelectedColor(FSelectedColor);
  AMenu->SetSelectedFontColor(FSelectedFontColor);
  AMenu->SetFontColor(FFontColor);
  AMenu->SetCheckedColor(FCheckedColor);
  AMenu->SetFlatMenu(FFlatMenu);
  AMenu->SetFontName(FFontName);
  AMenu->SetFontSize(FFontSize);
  AMenu->SetUseSystemFont(FUseSystemFont);
  AMenu->SetRayonCourbure(FRayonCourbure);
  AMenu->FontMenuTitre() = FFontMenuTitre;
  // The menu's background brush: the gradient's end colour, else Color.
  QPalette palette = AMenu->palette();
  palette.setColor(QPalette::Window, Q(FDegrade ? FEndGradientColor : FColor));
  AMenu->setPalette(palette);
  AMenu->update();
}

void TKvMainMenu::EntreeBoucle() {
  FDansBoucle = true;
  // Qt's menu effect stands for the platform's menu animation: off for the loop.
  FAnimationCoupee = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  if (NotifyEnterLoop) NotifyEnterLoop(this, true);
}

void TKvMainMenu::SortieBoucle() {
  FDansBoucle = false;
  if (FAnimationCoupee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  FAnimationCoupee = false;
  if (NotifyEnterLoop) NotifyEnterLoop(this, false);
}

void TKvMainMenu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Q(FColor));
  QFont police = font();
  if (!FUseSystemFont) police = QFont(QString::fromStdString(FFontName), FFontSize);
  p.setFont(police);
  for (QAction* item : actions()) {
    if (!item->isVisible()) continue;
    const QRect r = actionGeometry(item);
    if (r.isEmpty()) continue;
    const bool selectionne = item == activeAction() && item->isEnabled();
    if (selectionne) {
      p.fillRect(r, Q(FSelectedColor));
      p.setPen(Q(FSelectedBorderColor));
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
    p.setPen(!item->isEnabled() ? QColor(0x80, 0x80, 0x80) : Q(selectionne ? FSelectedFontColor : FFontColor));
    p.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, item->text());
  }
  if (FBorderColor != FColor) {
    p.setPen(Q(FBorderColor));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
  }
}

void AppliquerReglagesFenetreServeur(TKvMainMenu& AMenu) {
  AMenu.SetMenuItemHeight(17);
  AMenu.SetSeparatorHeight(10);
  AMenu.SetBarWidth(18);
  AMenu.SetBarColor(0x00ECECEC);
  AMenu.SetColor(0x00ECECEC);
  AMenu.SetSeparatorColor(0x00818181);
  AMenu.SetSelectedBorderColor(0x00818181);
  AMenu.SetSelectedColor(0x00818181);
  AMenu.SetSelectedFontColor(0x00FFFFFF);
  AMenu.SetFontColor(0);
  AMenu.SetBorderColor(0x00ECECEC);
  AMenu.SetCheckedColor(0x00ECECEC);
  AMenu.SetFlatMenu(true);
  AMenu.SetEndGradientColor(0x00CBCBCB);
}

}  // namespace korvo
