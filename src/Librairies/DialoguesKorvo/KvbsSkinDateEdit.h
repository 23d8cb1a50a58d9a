// TKvbsSkinPopupMonthCalendar: the month calendar as a rounded popup window shown without taking the focus (border
// in the colour set's CouleurFoncee); it hides itself when the window it was dropped from is deactivated while the
// pointer is outside it. TKvbsSkinDateEdit: a "jj/mm/aaaa" date field whose drop-down is that calendar, opened by its
// drop-down button (ButtonMode), Alt+Down or Deroulee and closed by Escape, a chosen day or the loss of the focus; a
// complete typed date is taken only when it exists and is not forbidden (DateMin, DateMax, forbidden weekdays and the
// calendar's forbidden days), otherwise the text goes back to the date. Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>
#include <functional>
#include <memory>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvbsCalendar.h"

namespace korvo {

class TKvbsSkinPopupMonthCalendar : public TKvbsSkinMonthCalendar {
 public:
  explicit TKvbsSkinPopupMonthCalendar(QWidget* AOwner = nullptr);
  TKvCustomArrondi& Arrondi() { return FArrondi; }
  // The activation of its frame changed (that of the window it was dropped from): hidden when the pointer is
  // outside the popup.
  void ActivationChangee();

 protected:
  void SurSkinData(TKvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
};

class TKvbsSkinDateEdit : public TKvBSWidgetSkinnable<QLineEdit>, public IGestionCalendrier {
 public:
  explicit TKvbsSkinDateEdit(QWidget* AOwner = nullptr);
  ~TKvbsSkinDateEdit() override;

  TDateTime Date() const { return FDate; }
  void SetDate(TDateTime ADate);
  // With OnDateChange detached, restored afterwards also on a throw.
  void SetDateSansEvenement(TDateTime ADate);
  std::function<void(TKvbsSkinDateEdit* ASender)> OnDateChange;

  TDateTime MinDate() const { return FLimites.DateMin; }
  TDateTime MaxDate() const { return FLimites.DateMax; }
  TJoursSemaine JoursInterdits() const { return FLimites.JoursInterdits; }
  void SetJoursInterdits(TJoursSemaine AJours);
  bool EstDateInterdite(TDateTime ADate) const;
  // A typed text "jj/mm/aaaa": accepted when complete, existing and not forbidden.
  bool TexteDateAccepte(const QString& ATexte, TDateTime& ADate) const;

  bool AjouterDateInterdite(TDateTime ADate) override { return FCalendrier->AjouterDateInterdite(ADate); }
  void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override {
    FCalendrier->AjouterPeriodeInterdite(ADebut, AFin);
  }
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override {
    FCalendrier->AjouterDatesInterdites(ADates);
  }
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override { FCalendrier->SetModeAffichageMois(AMode); }
  void AjouterJourInterdit(int AJour) override;

  TKvbsSkinPopupMonthCalendar& Calendrier() { return *FCalendrier; }
  // Shows the calendar under the field, on the field's date.
  void Deroulee();
  // The drop-down button at the right end of the field (on at creation). Skinned without it, the field has the
  // rounded outline of the skinned edits; with it, its own rectangle.
  bool ButtonMode() const { return FButtonMode; }
  void SetButtonMode(bool AValeur);
  QToolButton& BoutonDeroulement() { return *FBouton; }

 protected:
  void focusOutEvent(QFocusEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool event(QEvent* AEvent) override;
  // The calendar, a window of its own, takes the field's skin data.
  void ChangementSkinData() override;

 private:
  void Valider();
  void PlacerBouton();
  void AppliquerRegion();

  std::unique_ptr<TKvbsSkinPopupMonthCalendar> FCalendrier;
  QToolButton* FBouton;
  TLimitesCalendrier FLimites;
  TDateTime FDate;
  bool FButtonMode = true;
};

}  // namespace korvo
