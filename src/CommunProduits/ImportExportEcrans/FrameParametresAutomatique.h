// TFrameParametresAuto: the editor of one automatic run's schedule: its active box, then either the two events (at
// each closing, at each saving) or a fixed hour (entered in place) and a regular interval of 2 to 12 hours, and an
// optional test button. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "Librairies/DialoguesKorvo/KvCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/Duree.h"

class QLabel;

namespace korvo {

class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinPanelEdit;

KORVO_RS(FrameParametresAutomatique, ActiverExport, "Activer l'export automatique");
KORVO_RS(FrameParametresAutomatique, TesterMaintenant, "Tester maintenant");
KORVO_RS(FrameParametresAutomatique, AChaqueFermeture, "A chaque fermeture");
KORVO_RS(FrameParametresAutomatique, AChaqueEnregistrement, "A chaque enregistrement");
KORVO_RS(FrameParametresAutomatique, AHeureFixe, "A heure fixe");
KORVO_RS(FrameParametresAutomatique, ToutesLes, "Toutes les");
KORVO_RS(FrameParametresAutomatique, Heures, "Heures");

class TFrameParametresAuto : public TKvSkinFrame {
 public:
  explicit TFrameParametresAuto(QWidget* AOwner = nullptr);

  // Event mode shows only the two events, timed mode the fixed hour and the interval (on one row when AEnLigne).
  // AOnTester, when given, shows the test button; AOnChangement follows every choice of the user.
  void Initialiser(bool AModeEvenement, bool AEnLigne, TNotifyEventCase AOnTester, std::function<void()> AOnChangement);
  void SetLibelleActiver(const std::string& ATexte);
  void SetLibelleTester(const std::string& ATexte);

  bool Actif() const { return FActif; }
  bool Fermeture() const { return FFermeture; }
  bool HeureFixe() const { return FHeureFixe; }
  TDateTime Heure() const { return FHeure; }
  // Counted in hours (24 units a day).
  TypeDuree Intervalle() const { return FIntervalle; }
  void SetIntervalle(TypeDuree AValeur) { FIntervalle = AValeur; }
  // Ticks the box, then the enabling rule.
  void SetActif(bool AValeur);
  // Event mode only, without events.
  void SetFermeture(bool AValeur);
  // Timed mode only, without events; then the enabling rule.
  void SetHeureFixe(bool AValeur);
  // Timed mode only: shown as "hh:nn".
  void SetHeure(TDateTime AValeur);
  // The in-place entry of the hour, from the time part of Heure; a confirmed entry sets Heure and the field.
  void SaisirHeure();

  TKvSkinCheckBox* CaseActiver() const { return FCaseActiver; }
  TKvbsSkinButton* BoutonTester() const { return FBoutonTester; }
  TKvSkinRadioButton* ChoixFermeture() const { return FChoixFermeture; }
  TKvSkinRadioButton* ChoixEnregistrement() const { return FChoixEnregistrement; }
  TKvSkinRadioButton* ChoixHeureFixe() const { return FChoixHeureFixe; }
  TKvSkinRadioButton* ChoixIntervalle() const { return FChoixIntervalle; }
  TKvbsSkinPanelEdit* ChampHeure() const { return FChampHeure; }
  TKvbsSkinComboBox* ListeIntervalles() const { return FListeIntervalles; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  // The four choices with the box, the hour with "A heure fixe", the list with "Toutes les".
  void AppliquerActivation();
  // A click of the user: the enabling rule, the state from the controls, then AOnChangement.
  void SurChoix();
  void Disposer();

  TKvSkinCheckBox* FCaseActiver;
  TKvbsSkinButton* FBoutonTester;
  TKvSkinRadioButton* FChoixFermeture;
  TKvSkinRadioButton* FChoixEnregistrement;
  TKvSkinRadioButton* FChoixHeureFixe;
  TKvSkinRadioButton* FChoixIntervalle;
  TKvbsSkinPanelEdit* FChampHeure;
  QLabel* FTexteHeure;
  TKvbsSkinComboBox* FListeIntervalles;
  bool FModeEvenement = false;
  bool FEnLigne = false;
  TNotifyEventCase FOnTester;
  std::function<void()> FOnChangement;
  bool FActif = false;
  bool FFermeture = false;
  bool FHeureFixe = false;
  TDateTime FHeure;
  TypeDuree FIntervalle;
};

}  // namespace korvo
