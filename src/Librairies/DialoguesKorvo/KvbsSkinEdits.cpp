#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"

#include <QtCore/QLocale>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <algorithm>
#include <cmath>

#include "Librairies/DialoguesKorvo/KvPopupMenu.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"

namespace korvo {

TEtatMenuEdition EtatMenuEdition(bool APeutAnnuler, bool ALectureSeule, bool APressePapiersTexte, int ADebut, int AFin,
                                 int ALongueur) {
  const bool selection = ADebut < AFin;
  TEtatMenuEdition etat;
  etat.Annuler = APeutAnnuler;
  etat.Couper = selection && !ALectureSeule;
  etat.Copier = selection;
  etat.Coller = APressePapiersTexte && !ALectureSeule;
  etat.Supprimer = selection && !ALectureSeule;
  etat.SelectionnerTout = !(ADebut == 0 && AFin == ALongueur);
  return etat;
}

int LargeurListeDeroulante(int ALargeurCombo, int ALargeurTexteMax, int ALargeurBarre, int ADropDownCount,
                           int ANombreItems) {
  const int largeur = ALargeurTexteMax + 20;
  if (ALargeurCombo >= largeur) {
    return 0;
  }
  const int avecBarre = ADropDownCount < ANombreItems ? largeur + ALargeurBarre : largeur;
  return std::min(avecBarre, 3 * ALargeurCombo);
}

// ---- Edit ----

TKvbsSkinEdit::TKvbsSkinEdit(QWidget* AOwner) : TKvBSWidgetSkinnable<QLineEdit>(AOwner) {
  SetSkinDataName("edit");
  SetMasqueArrondi(true);
  resize(width(), kHauteurControleSkinne);
}

void RemplirMenuEdition(TKvSkinPopupMenu& AMenu, const TEtatMenuEdition& AEtat, TActionsMenuEdition AActions) {
  const auto ajouter = [&AMenu](const TChaineRessource& ATexte, bool AActif, std::function<void()> AAction) {
    QAction* item = AMenu.addAction(QString::fromStdString(LireChaine(ATexte)));
    item->setEnabled(AActif);
    TKvPopupMenu::SetOnClick(item, std::move(AAction));
  };
  ajouter(KvbsUtils_RS_Annuler, AEtat.Annuler, std::move(AActions.Annuler));
  AMenu.addSeparator();
  ajouter(KvbsUtils_RS_Couper, AEtat.Couper, std::move(AActions.Couper));
  ajouter(KvbsUtils_RS_Copier, AEtat.Copier, std::move(AActions.Copier));
  ajouter(KvbsUtils_RS_Coller, AEtat.Coller, std::move(AActions.Coller));
  ajouter(KvbsUtils_RS_Supprimer, AEtat.Supprimer, std::move(AActions.Supprimer));
  AMenu.addSeparator();
  ajouter(KvbsUtils_RS_SelectionnerTout, AEtat.SelectionnerTout, std::move(AActions.SelectionnerTout));
}

void RemplirMenuEditionTexte(TKvSkinPopupMenu& AMenu, QPlainTextEdit& ATexte, std::function<void()> AColler) {
  const QTextCursor curseur = ATexte.textCursor();
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  const bool collable = pressePapiers != nullptr && !pressePapiers->text().isEmpty();
  const int longueur = ATexte.document()->characterCount() - 1;
  const TEtatMenuEdition etat = EtatMenuEdition(ATexte.document()->isUndoAvailable(), ATexte.isReadOnly(), collable,
                                                curseur.selectionStart(), curseur.selectionEnd(), longueur);
  QPlainTextEdit* texte = &ATexte;
  RemplirMenuEdition(
      AMenu, etat,
      {[texte] { texte->undo(); }, [texte] { texte->cut(); }, [texte] { texte->copy(); }, std::move(AColler),
       [texte] { texte->textCursor().removeSelectedText(); }, [texte] { texte->selectAll(); }});
}

void OuvrirMenuContextuelTexte(QPlainTextEdit& ATexte, QContextMenuEvent& AEvent, QPoint& APoint,
                               TKvPopupMenu* APopupMenu, const std::function<TKvSkinPopupMenu*()>& ACreer,
                               const std::function<void(TKvSkinPopupMenu*)>& ASurPopup) {
  AEvent.accept();
  APoint =
      AEvent.reason() == QContextMenuEvent::Keyboard ? ATexte.mapToGlobal(ATexte.rect().center()) : AEvent.globalPos();
  if (APopupMenu != nullptr) {
    APopupMenu->Popup(APoint.x(), APoint.y());
    return;
  }
  TKvSkinPopupMenu* menu = ACreer();
  if (ASurPopup) ASurPopup(menu);
  menu->Popup(APoint.x(), APoint.y());
}

TKvbsSkinEdit::~TKvbsSkinEdit() = default;

TKvSkinPopupMenu* TKvbsSkinEdit::CreerMenuContextuel() {
  FMenu.reset();
  FMenu = std::make_unique<TKvSkinPopupMenu>(this);
  const QString texte = text();
  const int debut = hasSelectedText() ? selectionStart() : cursorPosition();
  const int fin = hasSelectedText() ? selectionEnd() : cursorPosition();
  const QClipboard* pressePapiers = QGuiApplication::clipboard();
  const bool collable = pressePapiers != nullptr && !pressePapiers->text().isEmpty();
  const TEtatMenuEdition etat =
      EtatMenuEdition(isUndoAvailable(), isReadOnly(), collable, debut, fin, static_cast<int>(texte.size()));
  RemplirMenuEdition(*FMenu, etat,
                     {[this] { undo(); }, [this] { cut(); }, [this] { copy(); }, [this] { paste(); }, [this] { del(); },
                      [this] {
                        selectAll();
                        update();
                      }});
  FMenu->Loaded();
  return FMenu.get();
}

void TKvbsSkinEdit::contextMenuEvent(QContextMenuEvent* AEvent) {
  TKvSkinPopupMenu* menu = CreerMenuContextuel();
  AEvent->accept();
  menu->Popup(AEvent->globalPos().x(), AEvent->globalPos().y());
}

void TKvbsSkinEdit::RetourDebut() {
  QKeyEvent bas(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QLineEdit::keyPressEvent(&bas);
  QKeyEvent haut(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
  QLineEdit::keyReleaseEvent(&haut);
}

void TKvbsSkinEdit::focusOutEvent(QFocusEvent* AEvent) {
  RetourDebut();
  QLineEdit::focusOutEvent(AEvent);
}

// ---- Numeric edit ----

TKvbsSkinNumericEdit::TKvbsSkinNumericEdit(QWidget* AOwner) : TKvbsSkinEdit(AOwner) { SetValue(0); }

QString TKvbsSkinNumericEdit::TexteDe(double AValue) const {
  return ValueType == TValueType::vtFloat ? QLocale().toString(AValue, 'g', 15)
                                          : QString::number(static_cast<long long>(std::llround(AValue)));
}

void TKvbsSkinNumericEdit::SetValue(double AValue) {
  FValue = AValue;
  setText(TexteDe(AValue));
}

double TKvbsSkinNumericEdit::NombreDuTexte() const {
  bool lu = false;
  double nombre = 0;
  if (ValueType == TValueType::vtFloat) {
    nombre = QLocale().toDouble(text(), &lu);
  } else {
    nombre = text().toInt(&lu);
  }
  return lu ? nombre : FValue;
}

void TKvbsSkinNumericEdit::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->text() == QStringLiteral(".")) {
    // The application's locale (French, set by the shell), never the machine's.
    QKeyEvent change(AEvent->type(), AEvent->key(), AEvent->modifiers(), QLocale().decimalPoint());
    TKvbsSkinEdit::keyPressEvent(&change);
    return;
  }
  TKvbsSkinEdit::keyPressEvent(AEvent);
}

void TKvbsSkinNumericEdit::focusOutEvent(QFocusEvent* AEvent) {
  RetourDebut();
  double nombre = NombreDuTexte();
  if (OnAutoCorrectionMinMax || MaxValue != MinValue) {
    if ((nombre < MinValue || nombre > MaxValue) && OnAutoCorrectionMinMax) {
      OnAutoCorrectionMinMax(this);
    }
  }
  // The correction to the bounds, last.
  if (MaxValue != MinValue) {
    nombre = std::clamp(nombre, MinValue, MaxValue);
  }
  SetValue(nombre);
  QLineEdit::focusOutEvent(AEvent);
}

// ---- Combo box ----

TKvbsSkinComboBox::TKvbsSkinComboBox(QWidget* AOwner) : TKvBSWidgetSkinnable<QComboBox>(AOwner) {
  SetSkinDataName("combobox");
  resize(width(), kHauteurControleSkinne);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (OnChange) OnChange(this);
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (OnClick) OnClick(this);
  });
}

void TKvbsSkinComboBox::Vider() {
  setCurrentIndex(-1);
  clear();
}

template <class TFonction>
void TKvbsSkinComboBox::SansEvenement(TFonction&& AFonction) {
  struct TRestaurer {
    TKvbsSkinComboBox& Combo;
    decltype(OnChange) Change;
    decltype(OnClick) Click;
    ~TRestaurer() {
      Combo.OnChange = std::move(Change);
      Combo.OnClick = std::move(Click);
    }
  } restaurer{*this, std::move(OnChange), std::move(OnClick)};
  OnChange = nullptr;
  OnClick = nullptr;
  AFonction();
}

void TKvbsSkinComboBox::ViderSansEvenement() {
  SansEvenement([this] { Vider(); });
}

void TKvbsSkinComboBox::AjouterSansEvenement(const QString& ATexte) {
  SansEvenement([&] { addItem(ATexte); });
}

void TKvbsSkinComboBox::SelectionnerSansEvenement(int APosition) {
  SansEvenement([&] { setCurrentIndex(APosition); });
}

void TKvbsSkinComboBox::CalculerLargeurListe() {
  if (!AutoListSize) {
    return;
  }
  const QFontMetrics mesure(view()->font());
  int plusLarge = 0;
  for (int i = 0; i < count(); ++i) {
    plusLarge = std::max(plusLarge, mesure.horizontalAdvance(itemText(i)));
  }
  const int barre = view()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view());
  ListBoxWidth = LargeurListeDeroulante(width(), plusLarge, barre, DropDownCount(), count());
}

void TKvbsSkinComboBox::showPopup() {
  CalculerLargeurListe();
  view()->setMinimumWidth(ListBoxWidth);
  QComboBox::showPopup();
}

void TKvbsSkinComboBox::AppliquerCoinsCoupes() {
  if (EstSkinne()) {
    setMask(CreerRegionCoinsCoupes(*this, 1).VersQRegion());
  } else {
    clearMask();
  }
}

void TKvbsSkinComboBox::resizeEvent(QResizeEvent* AEvent) {
  QComboBox::resizeEvent(AEvent);
  AppliquerCoinsCoupes();
}

}  // namespace korvo
