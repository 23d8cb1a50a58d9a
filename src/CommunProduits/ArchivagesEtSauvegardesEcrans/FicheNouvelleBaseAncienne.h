// TFicheNouvelleBaseAncienne: the dialog of a new base from an old one: the first Monday of the new timetable (a
// date typed is moved to the nearest Monday) and what becomes of the courses; "Valider" makes the one call of the
// base's time-parameters service when the date changed. A date that cannot be read keeps the dialog open with a
// message. AfficherNouvelleBaseAncienne shows it modally over the displayed base. Main thread only.
#pragma once

#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

class QLabel;

namespace korvo {

class IServiceParametresTemps;
class TBaseXiZK;
class TKvbsSkinButton;
class TKvbsSkinDateEdit;
class TKvSkinCheckBox;
class TKvSkinGroupBox;
class TKvSkinRadioButton;

KORVO_RS(FicheNouvelleBaseAncienne, Titre, "Nouvelle base à partir d'une ancienne base...");
KORVO_RS(FicheNouvelleBaseAncienne, PremierJour, "Choisissez le premier jour de la base");
KORVO_RS(FicheNouvelleBaseAncienne, PremierLundi, "Premier lundi de votre emploi du temps :");
KORVO_RS(FicheNouvelleBaseAncienne, Options, "Choisissez vos options");
KORVO_RS(FicheNouvelleBaseAncienne, Supprimes,
         "Les absences, les demandes de réservation, les jours fériés et les devoirs seront supprimés.");
KORVO_RS(FicheNouvelleBaseAncienne, Conserver, "Conserver les cours et les services de notation");
KORVO_RS(FicheNouvelleBaseAncienne, Depositionner, "En les dépositionnant");
KORVO_RS(FicheNouvelleBaseAncienne, Supprimer, "Supprimer les cours et les services de notation");
KORVO_RS(FicheNouvelleBaseAncienne, Valider, "Valider");
KORVO_RS(FicheNouvelleBaseAncienne, Annuler, "Annuler");
KORVO_RS(FicheNouvelleBaseAncienne, Traitement, "Traitement en cours...");
KORVO_RS(FicheNouvelleBaseAncienne, DateIncorrecte, "''%s'' n'est pas une date correcte");

class TFicheNouvelleBaseAncienne : public TFicheModaleArchivage {
 public:
  // `AService` nil: the base's own time-parameters service, through its service proxies.
  TFicheNouvelleBaseAncienne(TBaseXiZK* ABase, TRef<IServiceParametresTemps> AService = {}, QWidget* AOwner = nullptr);

  TKvbsSkinDateEdit* Edit1erLundi() const { return FEdit1erLundi; }
  TKvSkinRadioButton* RBConserverCours() const { return FRBConserverCours; }
  TKvSkinRadioButton* RBSupprimerCours() const { return FRBSupprimerCours; }
  TKvSkinCheckBox* CBDepositionnerCours() const { return FCBDepositionnerCours; }
  TKvbsSkinButton* OKBtn() const { return FOKBtn; }
  TKvbsSkinButton* CancelBtn() const { return FCancelBtn; }

  void RBClick();
  void Edit1erLundiDateChange();
  void OKBtnClick();

 private:
  TBaseXiZK* FBase;
  TRef<IServiceParametresTemps> FService;
  TKvSkinGroupBox* FGroupBox1;
  QLabel* FLabel1erLundi;
  TKvbsSkinDateEdit* FEdit1erLundi;
  TKvSkinGroupBox* FGroupBox2;
  QLabel* FLabelSupprimer;
  TKvSkinRadioButton* FRBConserverCours;
  TKvSkinCheckBox* FCBDepositionnerCours;
  TKvSkinRadioButton* FRBSupprimerCours;
  TKvbsSkinButton* FOKBtn;
  TKvbsSkinButton* FCancelBtn;
};

// The dialog over the planning base displayed at rank 0; whether it ended with "Valider". False without a display
// or without a loaded planning base.
bool AfficherNouvelleBaseAncienne();

}  // namespace korvo
