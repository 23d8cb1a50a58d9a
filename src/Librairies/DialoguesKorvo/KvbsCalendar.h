// TKvbsSkinMonthCalendar: the month calendar: a rounded header strip holding a month list (the months of the year,
// or every month between DateMin and DateMax with its year) and a year field, then the day grid drawn with the
// colour set (forbidden days light and italic, the selected day in a filled ring, today in an open ring). Dates
// outside DateMin..DateMax, on forbidden weekdays or forbidden days cannot be chosen. Month and day names come from
// the application locale (French). Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/DialoguesKorvo/I_PersonnalisationCalendrier.h"
#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

class TKvPanelArrondi;
class TKvbsSkinComboBox;
class TKvbsSkinSpinEdit;

class TKvbsSkinMonthCalendar : public TKvBSWidgetSkinnable<QWidget>, public IGestionCalendrier {
 public:
  explicit TKvbsSkinMonthCalendar(QWidget* AOwner = nullptr);

  TDateTime Date() const { return FDate; }
  // Limited to DateMin..DateMax, then refreshed.
  void SetDate(TDateTime ADate);
  TDateTime DateMin() const { return FLimites.DateMin; }
  TDateTime DateMax() const { return FLimites.DateMax; }
  TypeModeAffichageMois ModeAffichageMois() const { return FMode; }
  TJoursSemaine JoursInterdits() const { return FLimites.JoursInterdits; }
  void SetJoursInterdits(TJoursSemaine AJours) { FLimites.JoursInterdits = AJours; }
  // 0 Sunday … 6 Saturday (Monday at creation).
  int FirstDayOfWeek = 1;
  bool BoldDays = false;
  // Loaded sets the date to now.
  bool TodayDefault = true;
  // The end of loading: with TodayDefault, Date becomes the current date and time.
  void Loaded();
  // The panel's caption strip, DefaultCaptionHeight high above the header (off at creation, 20 pixels); both
  // setters lay the calendar out again and refresh it.
  bool CaptionMode() const { return FCaptionMode; }
  void SetCaptionMode(bool AValeur);
  int DefaultCaptionHeight() const { return FDefaultCaptionHeight; }
  void SetDefaultCaptionHeight(int AValeur);
  QString Caption;
  // The client rectangle: the whole calendar, less the caption strip in caption mode.
  QRect RectangleClient() const;
  bool EstDateInterdite(TDateTime ADate) const { return korvo::EstDateInterdite(FLimites, ADate); }
  const TJeuxCouleurs& Couleurs() const { return FCouleurs; }

  bool AjouterDateInterdite(TDateTime ADate) override;
  void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) override;
  void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) override;
  void SetDateMin(TDateTime ADate) override;
  void SetDateMax(TDateTime ADate) override;
  void SetModeAffichageMois(TypeModeAffichageMois AMode) override;
  void AjouterJourInterdit(int AJour) override;

  // A day chosen by a click.
  std::function<void(TKvbsSkinMonthCalendar* ASender)> OnNumberClick;
  // A month or a year chosen in the header.
  std::function<void(TKvbsSkinMonthCalendar* ASender)> OnClick;

  TKvbsSkinComboBox& ListeMois() { return *FListeMois; }
  TKvbsSkinSpinEdit& ChampAnnee() { return *FChampAnnee; }
  TKvPanelArrondi& Entete() { return *FEntete; }
  // The day grid's geometry for the current size and font.
  TGrilleCalendrier Grille() const;
  // The date of the cell under the point; false outside every cell.
  bool DateSousPoint(QPoint APoint, TDateTime& ADate) const;

 protected:
  virtual void SurSkinData(TKvbsSkinData* ASkinData);
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;

 private:
  void Disposer();
  void Rafraichir();
  void AppliquerCouleurs();
  bool RemplirListe(TDateTime ADate);
  void MoisChoisi();
  void AnneeChoisie();
  void Deplacer(int AAnnees, int AMois);

  TKvPanelArrondi* FEntete;
  TKvbsSkinComboBox* FListeMois;
  TKvbsSkinSpinEdit* FChampAnnee;
  TJeuxCouleurs FCouleurs;
  TLimitesCalendrier FLimites;
  TypeEnsembleDateTime FDatesInterdites;
  std::vector<TDateTime> FMois;
  TypeModeAffichageMois FMode = TypeModeAffichageMois::MAM_AnneeCivile;
  TDateTime FDate;
  bool FRafraichissement = false;
  bool FCaptionMode = false;
  int FDefaultCaptionHeight = 20;
};

}  // namespace korvo
