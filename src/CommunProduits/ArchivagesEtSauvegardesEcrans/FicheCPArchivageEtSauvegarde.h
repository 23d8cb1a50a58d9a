// TFicheCPArchivageEtSauvegarde: the frame of the backup and archive settings of the base in service, read and
// written through the administration interface (every change applied at once, a refused write leaving the value
// shown unchanged); TFicheArchivageEtSauvegarde: the window "Paramètres de sauvegarde et d'archivage" around it, whose
// button opens the backups and archives window. Without a base only the explanation shows; under the debug option
// "sauvegardeserveur.changementinterdit" every control is disabled. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommunProduits/ArchivagesEtSauvegardesEcrans/FicheModaleArchivage.h"
#include "Librairies/DialoguesKorvo/KvSkinFrame.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serveur/I_AdminGestionArchivageSauvegarde.h"

class QLabel;

namespace korvo {

class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinPanelEdit;
class TKvSkinCheckBox;
class TKvSkinGroupBox;

KORVO_RS(FicheCPArchivageEtSauvegarde, Titre, "Paramètres de sauvegarde");
KORVO_RS(FicheCPArchivageEtSauvegarde, Frequence, "Fréquence des sauvegardes :");
KORVO_RS(FicheCPArchivageEtSauvegarde, RepertoireDestination, "Répertoire de destination :");
KORVO_RS(FicheCPArchivageEtSauvegarde, RepertoireNonAccessible, "Répertoire de destination non accessible");
KORVO_RS(FicheCPArchivageEtSauvegarde, HeureArchivage, "Archivage chaque jour à :");
KORVO_RS(FicheCPArchivageEtSauvegarde, NbArchives, "Nombre d'archives conservées :");
KORVO_RS(FicheCPArchivageEtSauvegarde, Archiver, "Archiver les :");
KORVO_RS(FicheCPArchivageEtSauvegarde, Photos, "Photos");
KORVO_RS(FicheCPArchivageEtSauvegarde, LettresTypes, "Lettres types");
KORVO_RS(FicheCPArchivageEtSauvegarde, DocumentsJoints, "Documents joints");
KORVO_RS(FicheCPArchivageEtSauvegarde, ActiverSauvegarde, "Activer la sauvegarde automatique");
KORVO_RS(FicheCPArchivageEtSauvegarde, ActiverArchivage, "Activer l'archivage de la base");
KORVO_RS(FicheCPArchivageEtSauvegarde, SauvegardeAutomatique, "Sauvegarde automatique");
KORVO_RS(FicheCPArchivageEtSauvegarde, ArchivageBase, "Archivage de la base");
KORVO_RS(FicheCPArchivageEtSauvegarde, PasDeBase,
         "L'accès aux paramètres de sauvegarde et d'archivage n'est possible que si une base est chargée.");
KORVO_RS(FicheCPArchivageEtSauvegarde, PasDeBase2, "En effet, ces paramètres sont enregistrés avec ceux de la base.");
KORVO_RS(FicheCPArchivageEtSauvegarde, LectureSeule,
         "Attention les paramètres ne sont pas modifiables.\r\nIl faut modifier l'option de debug automatique "
         "CommunProduits - SauvegardeServeur.Changement interdit");
KORVO_RS(FicheCPArchivageEtSauvegarde, VoirSauvegardes, "Voir les sauvegardes et archives");
KORVO_RS(FicheCPArchivageEtSauvegarde, ReinitialiserParametres, "Réinitialiser les paramètres");
KORVO_RS(FicheCPArchivageEtSauvegarde, Reinitialiser, "Réinitialiser");
KORVO_RS(FicheCPArchivageEtSauvegarde, RechercherDossier, "Rechercher un dossier");
KORVO_RS(FicheCPArchivageEtSauvegarde, FenetreTitre, "Paramètres de sauvegarde et d'archivage");
KORVO_RS(FicheCPArchivageEtSauvegarde, Fermer, "Fermer");
KORVO_RS(FicheCPArchivageEtSauvegarde, EntierInvalide, "''%s'' n'est pas une valeur entière valide");

class TFicheCPArchivageEtSauvegarde : public TKvSkinFrame {
 public:
  explicit TFicheCPArchivageEtSauvegarde(QWidget* AOwner = nullptr);
  ~TFicheCPArchivageEtSauvegarde() override;

  void SetModeDialogue(bool AValeur);
  void SetAvecActivation(bool AValeur);
  void ActualiserAffichage();

  // The handlers (the in-place entries end in the Accepter... operations).
  void ComboBoxFrequenceChange();
  void PanelHoraireArchivageClick();
  void AccepterHeureArchivage(TDateTime AHeure, const std::string& ATexte, TDateTime AMaintenant);
  void PanelNbArchivesConserveesClick();
  // The value typed: 1 to 30 accepted; another number, the range message; not a number, the conversion message.
  void AccepterNombreArchives(const std::string& ATexte);
  void CaseClick(QWidget* ACase);
  // Tag 1 the backup folder, tag 2 the archive folder.
  void BtnParcourirClick(int32_t ATag);
  void AccepterRepertoire(int32_t ATag, const std::string& ARepertoire);
  void ReinitSauvegardeClick();
  void ReinitArchivageClick();
  void BtnDefautClick();

  QWidget* PanelSauvegardeEtArchivage() const { return FPanel; }
  TKvSkinGroupBox* PanelSauvegarde() const { return FPanelSauvegarde; }
  TKvSkinGroupBox* PanelArchivage() const { return FPanelArchivage; }
  TKvbsSkinComboBox* ComboBoxFrequenceSauvegardes() const { return FCombo; }
  QLabel* LabelFreq() const { return FLabelFreq; }
  QLabel* PanelHoraireArchivage() const { return FTexteHoraire; }
  QLabel* PanelNbArchivesConservees() const { return FTexteNbArchives; }
  QLabel* LabelPasDeBase() const { return FLabelPasDeBase; }
  QLabel* LabelParametresLectureSeule() const { return FLabelLectureSeule; }
  QLabel* LabelRepertoireDestinationSauv() const { return FLabelRepSauv; }
  TKvSkinCheckBox* CBPhotos() const { return FCBPhotos; }
  TKvSkinCheckBox* CBActiverDesactiverSauvegarde() const { return FCBActiverSauvegarde; }
  TKvbsSkinButton* BtnRestaurerBase() const { return FBtnRestaurerBase; }
  TKvbsSkinButton* BtnDefaut() const { return FBtnDefaut; }
  TKvbsSkinButton* BoutonReinitSauvegarde() const { return FBoutonReinitSauvegarde; }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

 private:
  bool ChangementInterdit() const;
  void EcrireArchivage(const TypeParametresArchivage& AParametres);
  void EcrireSauvegarde(const TypeParametresSauvegarde& AParametres);

  TRef<IAdminGestionArchivageSauvegarde> FAdmin;
  bool FModeDialogue = false;
  bool FAvecActivation = false;
  bool FAvecParcourirEtReinit = true;
  bool FAvecBtnDefaut = true;
  QWidget* FPanel;
  QLabel* FPanelTitre;
  TKvSkinGroupBox* FPanelSauvegarde;
  TKvbsSkinComboBox* FCombo;
  QLabel* FLabelFreq;
  QLabel* FLabelRepSauv;
  QLabel* FCheminSauv;
  TKvbsSkinButton* FBtnParcourir;
  TKvbsSkinButton* FBoutonReinitSauvegarde;
  TKvSkinGroupBox* FPanelArchivage;
  TKvbsSkinPanelEdit* FPanelHoraire;
  QLabel* FTexteHoraire;
  TKvbsSkinPanelEdit* FPanelNbArchives;
  QLabel* FTexteNbArchives;
  TKvSkinCheckBox* FCBPhotos;
  TKvSkinCheckBox* FCBLettresType;
  TKvSkinCheckBox* FCBDocumentsJoints;
  QLabel* FLabelRepArch;
  QLabel* FCheminArch;
  TKvbsSkinButton* FBtnParcourirBis;
  TKvbsSkinButton* FBoutonReinitArchive;
  TKvSkinCheckBox* FCBActiverSauvegarde;
  TKvSkinCheckBox* FCBActiverArchivage;
  QLabel* FLabelLectureSeule;
  QLabel* FLabelPasDeBase;
  TKvbsSkinButton* FBtnRestaurerBase;
  TKvbsSkinButton* FBtnDefaut;
};

class TFicheArchivageEtSauvegarde : public TFicheModaleArchivage {
 public:
  explicit TFicheArchivageEtSauvegarde(QWidget* AOwner = nullptr);
  TFicheCPArchivageEtSauvegarde* Cadre() const { return FCadre; }
  TKvbsSkinButton* BtnFermer() const { return FBtnFermer; }

 private:
  TFicheCPArchivageEtSauvegarde* FCadre;
  TKvbsSkinButton* FBtnFermer;
};

// The window, modally; false without a display.
bool AfficherArchivageEtSauvegarde();

}  // namespace korvo
