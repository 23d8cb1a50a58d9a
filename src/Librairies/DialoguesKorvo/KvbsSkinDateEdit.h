// TKvbsSkinPopupMonthCalendar: the month calendar as a rounded popup window shown without taking the focus (border
// in the colour set's CouleurFoncee). TKvbsSkinDateEdit: a "jj/mm/aaaa" date field whose drop-down is that calendar;
// a complete typed date is taken only when it exists and is not forbidden (DateMin, DateMax, forbidden weekdays and
// the calendar's forbidden days), otherwise the text goes back to the date. Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>
#include <functional>
#include <memory>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/KvbsCalendar.h"

namespace korvo {

class TKvbsSkinPopupMonthCalendar : public TKvbsSkinMonthCalendar {
 public:
  explicit TKvbsSkinPopupMonthCalendar(QWidget* AOwner = nullptr);
  TKvCustomArrondi& Arrondi() { return FArrondi; }

 protected:
  void SurSkinData(TKvbsSkinData* ASkinData) override;
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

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

 protected:
  void focusOutEvent(QFocusEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  void Valider();

  std::unique_ptr<TKvbsSkinPopupMonthCalendar> FCalendrier;
  TLimitesCalendrier FLimites;
  TDateTime FDate;
};

}  // namespace korvo
