#include "Librairies/DialoguesKorvo/KvbsSkinDateEdit.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <algorithm>

#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

namespace korvo {

TKvbsSkinPopupMonthCalendar::TKvbsSkinPopupMonthCalendar(QWidget* AOwner)
    : TKvbsSkinMonthCalendar(AOwner), FArrondi(this) {
  SetSkinDataName("Calendar");
  // A popup tool window that never takes the focus from the date edit.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(
      {TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit, TCoinsArrondisKind::akBasDroit});
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
}

void TKvbsSkinPopupMonthCalendar::changeEvent(QEvent* AEvent) {
  TKvbsSkinMonthCalendar::changeEvent(AEvent);
  if (AEvent->type() == QEvent::ActivationChange) ActivationChangee();
}

void TKvbsSkinPopupMonthCalendar::ActivationChangee() {
  if (isVisible() && !frameGeometry().contains(QCursor::pos())) hide();
}

void TKvbsSkinPopupMonthCalendar::SurSkinData(TKvbsSkinData* ASkinData) {
  TKvbsSkinMonthCalendar::SurSkinData(ASkinData);
  if (ASkinData == nullptr) return;
  FArrondi.CouleurBordure().SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(ASkinData->SkinJeuxCouleurs().CouleurFoncee);
}

void TKvbsSkinPopupMonthCalendar::paintEvent(QPaintEvent* AEvent) {
  TKvbsSkinMonthCalendar::paintEvent(AEvent);
  QPainter painter(this);
  FArrondi.AppliquerArrondis(true, &painter, FRegion, QRect(0, 0, width() - 1, height() - 1), true);
}

void TKvbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* AEvent) {
  TKvbsSkinMonthCalendar::resizeEvent(AEvent);
  FArrondi.SetMAJRegion(true);
}

TKvbsSkinDateEdit::TKvbsSkinDateEdit(QWidget* AOwner)
    : TKvBSWidgetSkinnable<QLineEdit>(AOwner),
      FCalendrier(std::make_unique<TKvbsSkinPopupMonthCalendar>()),
      FBouton(new QToolButton(this)) {
  SetSkinDataName("edit");
  setInputMask(QStringLiteral("99/99/9999; "));
  FBouton->setArrowType(Qt::DownArrow);
  FBouton->setAutoRaise(true);
  FBouton->setFocusPolicy(Qt::NoFocus);
  FBouton->setCursor(Qt::ArrowCursor);
  connect(FBouton, &QToolButton::clicked, this, [this] {
    if (FCalendrier->isVisible())
      FCalendrier->hide();
    else
      Deroulee();
  });
  resize(width(), kHauteurControleSkinne);
  SetButtonMode(true);
  FCalendrier->OnNumberClick = [this](TKvbsSkinMonthCalendar* c) {
    SetDate(c->Date());
    FCalendrier->hide();
  };
  SetDate(DatePart(Maintenant()));
}

TKvbsSkinDateEdit::~TKvbsSkinDateEdit() = default;

void TKvbsSkinDateEdit::SetDate(TDateTime ADate) {
  const bool change = !(ADate == FDate);
  FDate = ADate;
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  setText(QStringLiteral("%1/%2/%3")
              .arg(j, 2, 10, QLatin1Char('0'))
              .arg(m, 2, 10, QLatin1Char('0'))
              .arg(a, 4, 10, QLatin1Char('0')));
  if (change && OnDateChange) OnDateChange(this);
}

void TKvbsSkinDateEdit::SetDateSansEvenement(TDateTime ADate) {
  struct TRestaurer {
    TKvbsSkinDateEdit& Edit;
    decltype(OnDateChange) Evenement;
    ~TRestaurer() { Edit.OnDateChange = std::move(Evenement); }
  } restaurer{*this, std::move(OnDateChange)};
  OnDateChange = nullptr;
  SetDate(ADate);
}

void TKvbsSkinDateEdit::SetJoursInterdits(TJoursSemaine AJours) {
  FLimites.JoursInterdits = AJours;
  FCalendrier->SetJoursInterdits(AJours);
}

void TKvbsSkinDateEdit::SetDateMin(TDateTime ADate) {
  FLimites.DateMin = ADate;
  FCalendrier->SetDateMin(ADate);
}

void TKvbsSkinDateEdit::SetDateMax(TDateTime ADate) {
  FLimites.DateMax = ADate;
  FCalendrier->SetDateMax(ADate);
}

void TKvbsSkinDateEdit::AjouterJourInterdit(int AJour) {
  if (AJour >= 0 && AJour <= 6) FLimites.JoursInterdits |= BitJour(AJour);
  FCalendrier->AjouterJourInterdit(AJour);
}

bool TKvbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
  return korvo::EstDateInterdite(FLimites, ADate) || FCalendrier->EstDateInterdite(ADate);
}

bool TKvbsSkinDateEdit::TexteDateAccepte(const QString& ATexte, TDateTime& ADate) const {
  const QStringList parties = ATexte.split(QLatin1Char('/'));
  if (parties.size() != 3 || ATexte.contains(QLatin1Char(' '))) return false;
  bool j = false, m = false, a = false;
  const int jour = parties[0].toInt(&j), mois = parties[1].toInt(&m), annee = parties[2].toInt(&a);
  if (!j || !m || !a || !EssayerEncoderDate(annee, mois, jour, ADate)) return false;
  return !EstDateInterdite(ADate);
}

void TKvbsSkinDateEdit::Valider() {
  TDateTime date;
  if (TexteDateAccepte(displayText(), date))
    SetDate(date);
  else
    SetDateSansEvenement(FDate);  // the text goes back to the date
}

void TKvbsSkinDateEdit::SetButtonMode(bool AValeur) {
  FButtonMode = AValeur;
  FBouton->setVisible(AValeur);
  PlacerBouton();
  AppliquerRegion();
}

void TKvbsSkinDateEdit::PlacerBouton() {
  const int largeur = FButtonMode ? std::min(height(), 17) : 0;
  FBouton->setGeometry(width() - largeur, 0, largeur, height());
  setTextMargins(0, 0, largeur, 0);
}

void TKvbsSkinDateEdit::AppliquerRegion() {
  // The rounded outline would cut the button's corners: with the button the field keeps its rectangle.
  SetMasqueArrondi(!FButtonMode);
  if (FButtonMode) clearMask();
}

bool TKvbsSkinDateEdit::event(QEvent* AEvent) {
  const bool resultat = TKvBSWidgetSkinnable<QLineEdit>::event(AEvent);
  // The calendar never becomes active itself: its frame's activation follows the field's window.
  if (AEvent->type() == QEvent::WindowDeactivate) FCalendrier->ActivationChangee();
  return resultat;
}

void TKvbsSkinDateEdit::ChangementSkinData() {
  if (FCalendrier && GetSkinDataControle() != nullptr) FCalendrier->SetKvSkinData(GetSkinDataControle());
}

void TKvbsSkinDateEdit::resizeEvent(QResizeEvent* AEvent) {
  TKvBSWidgetSkinnable<QLineEdit>::resizeEvent(AEvent);
  PlacerBouton();
}

void TKvbsSkinDateEdit::focusOutEvent(QFocusEvent* AEvent) {
  Valider();
  // A popup of the field's own (its context menu) keeps the calendar; another window's activation is the
  // calendar's own rule (ActivationChangee).
  if (AEvent->reason() != Qt::PopupFocusReason && AEvent->reason() != Qt::ActiveWindowFocusReason) FCalendrier->hide();
  QLineEdit::focusOutEvent(AEvent);
}

void TKvbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvent) {
  if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
    Valider();
    AEvent->accept();
    return;
  }
  if (AEvent->key() == Qt::Key_Down && AEvent->modifiers().testFlag(Qt::AltModifier)) {
    Deroulee();
    AEvent->accept();
    return;
  }
  if (AEvent->key() == Qt::Key_Escape && FCalendrier->isVisible()) {
    FCalendrier->hide();
    AEvent->accept();
    return;
  }
  QLineEdit::keyPressEvent(AEvent);
}

void TKvbsSkinDateEdit::Deroulee() {
  FCalendrier->SetDate(FDate);
  FCalendrier->move(mapToGlobal(QPoint(0, height())));
  FCalendrier->show();
}

}  // namespace korvo
