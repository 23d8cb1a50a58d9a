// TFicheExportICALAuto: the settings of the automatic iCalendar export, one resource kind at a time: the schedule,
// folder and file naming kept in the base's parameters (written through IServiceExportICAL), the time zone and the
// content options kept in the options file beside the base (every kind together); leaving a kind saves it, "Tester"
// saves it and runs its export at once. Main thread only.
#pragma once

#include <QtWidgets/QLabel>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/DialoguesKorvo/KvFlatBoutonImage.h"
#include "Librairies/DialoguesKorvo/KvSkinCheckBox.h"
#include "Librairies/DialoguesKorvo/KvSkinPanel.h"
#include "Librairies/DialoguesKorvo/KvSkinRadioButton.h"
#include "Librairies/DialoguesKorvo/KvbsSkinCtrls.h"
#include "Librairies/DialoguesKorvo/KvbsSkinEdits.h"
#include "Librairies/DialoguesKorvo/KvbsSkinTabs.h"
#include "planning/impression/ReglagesExportICALAuto.h"
#include "planning/impression/impZK_CibleEtOptionsICAL.h"
#include "planning/impressionqt/FrameGenreDonnees.h"
#include "planning/impressionqt/FrameImpZK_OptionsICal.h"
#include "planning/impressionqt/KvSkinFormImpression.h"

namespace korvo {

KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Titre, "Export automatique au format iCal");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Activer, "Activer l'export automatique");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, CheminPrincipal, "Exporter dans le répertoire : ");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, NomFichier, "Nom du fichier");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, AvecUID, "UID - Identifiant");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, AvecCleUnique, "Champs d'identification (nom, code ...)");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Fermeture, "A chaque fermeture");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Enregistrement, "A chaque enregistrement");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, HeureFixe, "A heure fixe");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Intervalle, "Toutes les");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Heures, "heures");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Valider, "Valider");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Fermer, "Fermer");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Tester, "Tester");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, Contenu, "Contenu");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, AvecFuseau, "Utiliser le fuseau horaire des paramètres Windows");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, SansFuseau, "Ne pas se référer au fuseau horaire");
KORVO_RS(FicheImpZK_ExportAutomatiqueICAL, ChoixRepertoire, "Choix du répertoire d'export");

class TFicheExportICALAuto : public TKvSkinFormImpression {
 public:
  explicit TFicheExportICALAuto(QWidget* AOwner = nullptr);
  ~TFicheExportICALAuto() override;

  // Application-modal until closed: 1 after "Valider", 2 otherwise.
  int32_t ShowModal();

  TypeGenreRessourceImp Genre() const { return FGenre; }
  const std::string& CleCourante() const { return FCle; }
  TOptionsCibleICALZK& Options() { return *FOptions; }
  const TParametresExportAutoICAL& Parametres() const { return FParametres; }
  TReglagesExportICALAuto& Reglages() { return FReglages; }
  // The options file; empty at the first show: the one beside the stored base in use.
  std::string FichierReglages;
  // The parameters' service; nil: the planning base's in use.
  TFournisseurServiceExportICAL FournisseurService;
  // The folder dialog (tests replace it): true with the chosen folder.
  std::function<bool(std::string& ARepertoire)> ChoisirRepertoire;

  void FormShow();
  void ButtonFermerClick();
  void ButtonImprimerClick();
  void ButtonTesterClick();
  void ParcourirCheminClick();
  void ParamsAutomatiqueClick();
  void PanelHeureExportClick();
  void RBFuseauHoraireClick();
  // The current kind saved: its parameters through the service, every kind's options into the file.
  void SauverGenreCourant();

  TKvSkinPanel* PanelICAL = nullptr;
  TKvSkinPanel* PanelGenre = nullptr;
  TKvSkinPanel* PanelFormatICAL = nullptr;
  QLabel* LabelTitreFormatICAL = nullptr;
  TKvSkinRadioButton* RBAvecFuseauHoraire = nullptr;
  TKvSkinRadioButton* RBSansFuseauHoraire = nullptr;
  TKvSkinPanel* PanelAuto = nullptr;
  TKvSkinCheckBox* CheckBoxActiver = nullptr;
  TKvSkinRadioButton* RadioHeureFixe = nullptr;
  TKvbsSkinPanelEdit* PanelHeureExport = nullptr;
  QLabel* LabelHeureExport = nullptr;
  TKvSkinRadioButton* RadioIntervalleHeures = nullptr;
  TKvbsSkinComboBox* CBFrequence = nullptr;
  TKvSkinRadioButton* RadioFermeture = nullptr;
  TKvSkinRadioButton* RadioSave = nullptr;
  TKvSkinPanel* PanelPath = nullptr;
  QLabel* LabelCheminPrincipal = nullptr;
  TKvbsSkinEdit* EditCheminExport = nullptr;
  TKvFlatBoutonImage* ParcourirChemin = nullptr;
  QLabel* LabelNomFichier = nullptr;
  TKvSkinCheckBox* CBAvecUID = nullptr;
  TKvSkinCheckBox* CBAvecCleUnique = nullptr;
  TKvbsSkinPageControl* PageControl1 = nullptr;
  TKvbsSkinTabSheet* Contenu = nullptr;
  TKvbsSkinButton* ButtonTester = nullptr;
  TKvbsSkinButton* ButtonImprimer = nullptr;
  TKvbsSkinButton* ButtonFermer = nullptr;
  TFrameGenreDonnees* FrameGenre = nullptr;
  TFrameImpOptionsICal* FrameOptions = nullptr;

 protected:
  void showEvent(QShowEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  void Disposer();
  TEtatPlanificationICAL LireEtat() const;
  // The controls set without their click events.
  void AppliquerEtat(const TEtatPlanificationICAL& AEtat);
  void RemplirPlanification();
  void ChargerOptions();
  void AppliquerOptions();
  void ChangerGenre();

  std::unique_ptr<TOptionsCibleICALZK> FOptions;
  TypeGenreRessourceImp FGenre = ProfesseurImp;
  std::string FCle;
  TReglagesExportICALAuto FReglages;
  TParametresExportAutoICAL FParametres;
  TDateTime FHeureSaisie;
  int32_t FModalResult = 0;
  bool FAffiche = false;
};

// What the server's main window runs once the operator's rights are checked: the window made through the skin
// manager's form factory (bare without one), given the key "ImpEnseignantAutoIcal" and the print definition's tree
// for it, shown modally and freed; its modal result.
int32_t OuvrirFicheExportICALAuto();

}  // namespace korvo
