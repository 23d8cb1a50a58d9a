// TPanneauHoraireAuto: the schedule controls of the automatic-settings windows: the activation box, the choices "A
// chaque fermeture" and "A chaque enregistrement" (hidden), "A heure fixe" with its hour field (entered in place)
// and "Toutes les" with the list "2 heures" ... "12 heures" (position p stands for p + 2 hours), under the enabling
// rule: every choice with the box, the hour with "A heure fixe", the list with "Toutes les". Main thread only.
#pragma once

#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

class QLabel;

namespace korvo {

class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinComboBox;
class TKvbsSkinPanelEdit;

KORVO_RS(PanneauHoraireAuto, AChaqueFermeture, "A chaque fermeture");
KORVO_RS(PanneauHoraireAuto, AChaqueEnregistrement, "A chaque enregistrement");
KORVO_RS(PanneauHoraireAuto, AHeureFixe, "A heure fixe");
KORVO_RS(PanneauHoraireAuto, ToutesLes, "Toutes les");
KORVO_RS(PanneauHoraireAuto, Heures, "heures");

inline constexpr int32_t PremierIntervalleAuto = 2;
inline constexpr int32_t DernierIntervalleAuto = 12;

class TPanneauHoraireAuto : public QWidget {
 public:
  explicit TPanneauHoraireAuto(QWidget* AOwner = nullptr);

  void SetLibelleActiver(const QString& ATexte);
  // The box, the radio of the frequency, the hour, the list at AIntervalle - 2 (none outside 2..12), then the rule;
  // an inactive schedule with neither visible choice gets "A heure fixe". No change event.
  void Charger(bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle);
  bool Actif() const;
  // The chosen radio in the order closing, saving, fixed hour; otherwise the interval.
  TypeFrequenceImportExport Frequence() const;
  TDateTime Heure() const { return FHeure; }
  // The list position + 2; with no position chosen, the interval loaded last.
  int32_t Intervalle() const;
  void AppliquerRegle();
  // The in-place entry of the hour; a confirmed time becomes the hour, then a change.
  void SaisirHeure();
  QString TexteHeure() const;

  // After each application of the rule (loading included), and after each change made by the user.
  std::function<void()> SurRegle;
  std::function<void()> SurChangement;

  TKvSkinCheckBox* CaseActiver() const { return FCaseActiver; }
  TKvSkinRadioButton* ChoixFermeture() const { return FChoixFermeture; }
  TKvSkinRadioButton* ChoixEnregistrement() const { return FChoixEnregistrement; }
  TKvSkinRadioButton* ChoixHeureFixe() const { return FChoixHeureFixe; }
  TKvSkinRadioButton* ChoixIntervalle() const { return FChoixIntervalle; }
  TKvbsSkinPanelEdit* ChampHeure() const { return FChampHeure; }
  TKvbsSkinComboBox* ListeIntervalles() const { return FListeIntervalles; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Changement();

  TKvSkinCheckBox* FCaseActiver;
  TKvSkinRadioButton* FChoixFermeture;
  TKvSkinRadioButton* FChoixEnregistrement;
  TKvSkinRadioButton* FChoixHeureFixe;
  TKvSkinRadioButton* FChoixIntervalle;
  TKvbsSkinPanelEdit* FChampHeure;
  QLabel* FTexteHeure;
  TKvbsSkinComboBox* FListeIntervalles;
  TDateTime FHeure;
  int32_t FIntervalleCharge = 0;
};

// "hh:nn" of the time part of a date-time.
QString TexteHeureAuto(TDateTime AHeure);

}  // namespace korvo
