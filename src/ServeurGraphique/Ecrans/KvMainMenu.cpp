#include "ServeurGraphique/Ecrans/KvMainMenu.h"

#include <QtGui/QAction>
#include <QtGui/QActionEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleOptionMenuItem>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/MenuUtilitaires.h"
#include "ServeurGraphique/Ecrans/GroupesDeTravail.h"
#include "ServeurGraphique/Ecrans/ReglesControlesEcrans.h"

namespace korvo {

namespace {

QColor Q(TColor ACouleur) { return TKvbsSkinData::VersQColor(ACouleur); }

}  // namespace

TKvMainMenu::TKvMainMenu(QWidget* AOwner)
    : QMenuBar(AOwner),
      FBarColor(kClBtnFace),
      FSelectedBorderColor(kClHighlight),
      FSelectedColor(kClHighlight),
      FFontMenuTitre(QStringLiteral("Arial"), 8) {
  FFontMenuTitre.setBold(true);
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
  const int icone = AItem->icon().isNull() ? 0 : 16;
  ALargeur = LargeurItemMenu(false, mesure.horizontalAdvance(texte),
                             mesure.horizontalAdvance(AItem->shortcut().toString(QKeySequence::NativeText)),
                             LargeurBarreMenu(FBarWidth, icone));
}

void TKvMainMenu::DessinerItem(QMenu* AMenu, QAction* AItem, QPainter& ACanvas, const QRect& ARect, bool ASelected) {
  if (auto* popup = dynamic_cast<TKvPopupMenu*>(AMenu)) popup->DessinerItem(AMenu, AItem, ACanvas, ARect, ASelected);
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
