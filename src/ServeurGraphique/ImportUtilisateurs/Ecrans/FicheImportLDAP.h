// TFicheImportLDAP: the dialog of an import from an LDAP directory: the server's URL, the root, a login and password
// or an anonymous bind, the connection (the object classes found under the root), the classes whose attributes are
// the columns (one, or several through the selection dialog), an optional filter fragment, the mapping grid over the
// first entries, the import with its report, and the saved format (its file kept per user under the key the
// concrete dialog gives). The parts that depend on the import table are virtual operations. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/FicheImportFormat.h"

class QLabel;

namespace korvo {

class TCorrespondanceImport;
class TFrameImportSelectionChamps;
class TImport;
class TImportExportSauvegardeFormat;
class TKvLabelVerrMaj;
class TKvSkinCheckBox;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TSourceImportLDAP;
class TViewImportBase;
class TViewImportSimulationLDAP;

KORVO_RS(FicheImportLDAP, Titre, "Import de données depuis un LDAP");
KORVO_RS(FicheImportLDAP, TypeDonnees, "Type de données à importer :");
KORVO_RS(FicheImportLDAP, FormatImport, "Format d'import :");
KORVO_RS(FicheImportLDAP, Ouvrir, "Ouvrir");
KORVO_RS(FicheImportLDAP, Enregistrer, "Enregistrer");
KORVO_RS(FicheImportLDAP, TitreConnexion, "Connexion au serveur LDAP :");
KORVO_RS(FicheImportLDAP, URL, "URL du serveur LDAP :");
KORVO_RS(FicheImportLDAP, Racine, "Racine :");
KORVO_RS(FicheImportLDAP, Login, "Login :");
KORVO_RS(FicheImportLDAP, MotDePasse, "Mot de passe :");
KORVO_RS(FicheImportLDAP, MemoriserMdp, "Mémoriser le mot de passe");
KORVO_RS(FicheImportLDAP, Anonyme, "Connexion anonyme");
KORVO_RS(FicheImportLDAP, SeConnecter, "Se connecter");
KORVO_RS(FicheImportLDAP, Definition, "Définition des rubriques à importer");
KORVO_RS(FicheImportLDAP, Objet, "Objet :");
KORVO_RS(FicheImportLDAP, Filtre, "Filtre (facultatif) :");
KORVO_RS(FicheImportLDAP, Appliquer, "Appliquer");
KORVO_RS(FicheImportLDAP, ToutVisualiser, "Visualiser toutes les données");
KORVO_RS(FicheImportLDAP, FermerApresImport, "Fermer automatiquement cette fenêtre une fois l'import terminé");
KORVO_RS(FicheImportLDAP, Importer, "Importer");
KORVO_RS(FicheImportLDAP, Fermer, "Fermer");
KORVO_RS(FicheImportLDAP, SelectionMultiple, "-- Sélection multiple --");
KORVO_RS(FicheImportLDAP, TitreSelection, "Sélection des promotions");
KORVO_RS(FicheImportLDAP, AttenteConnexion, "Connexion au LDAP...");
KORVO_RS(FicheImportLDAP, AttenteLecture, "Lecture des données du LDAP...");
KORVO_RS(FicheImportLDAP, RapportDImport, "Rapport d'import");
KORVO_RS(FicheImportLDAP, QuestionRemplacer, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");

class TFicheImportLDAP : public TFicheImportFormat {
 public:
  explicit TFicheImportLDAP(QWidget* AOwner = nullptr);
  ~TFicheImportLDAP() override;

  // The creation's parts that the concrete dialog supplies, then the first display: the format read quietly, the
  // LDAP settings shown, disconnected. ADossierBase is the folder of the current base's file (the default format).
  void Ouvrir(const std::string& ADossierBase);

  // "Se connecter": the classes listed, then the saved setting applied and the preview.
  void Connecter();
  // The class combo's choice (entry 0: the multiple selection).
  void ChoisirClasse(int32_t AEntree);
  // "Appliquer".
  void AppliquerFiltre();
  void SelectionnerTable(int32_t APosition);
  // "Ouvrir" and "Enregistrer" of the format.
  void OuvrirFormat();
  void EnregistrerFormat();
  // "Importer", "Fermer".
  void Importer();

  // The URL as typed, normalised (and shown so).
  std::string URLNormalisee();
  // The search filter of the filter last applied.
  std::string FiltreRecherche() const;

  bool Modifie() const { return FModifie; }
  const std::string& FichierFormat() const { return FFichierFormat; }
  TSourceImportLDAP* Source() const { return FSource.get(); }
  const TypeListeString& ClassesTrouvees() const { return FClassesTrouvees; }
  const TypeListeString& ClassesChoisies() const { return FClassesChoisies; }
  TViewImportBase* VueBase() const { return FVueBase.get(); }
  TViewImportSimulationLDAP* VueSimulation() const { return FVueSimulation.get(); }
  TCorrespondanceImport* CorrespondanceSauvee() const { return FSauvee.get(); }

  TKvbsSkinComboBox* ListeTables() const { return FCBChoixDonnees; }
  QLabel* NomFormat() const { return FLabelNomFormat; }
  TKvbsSkinEdit* ChampURL() const { return FEditURL; }
  TKvbsSkinEdit* ChampRacine() const { return FEditRacine; }
  TKvbsSkinEdit* ChampLogin() const { return FEditLogin; }
  TKvbsSkinEdit* ChampMotDePasse() const { return FEditPwd; }
  TKvSkinCheckBox* CaseMemoriserMdp() const { return FCBMemoriserMdp; }
  TKvSkinCheckBox* CaseAnonyme() const { return FCBAnonyme; }
  TKvbsSkinButton* BoutonConnexion() const { return FBtnConnexion; }
  TKvbsSkinComboBox* ListeClasses() const { return FCBObjectClass; }
  TKvbsSkinEdit* ChampFiltre() const { return FEditFiltre; }
  TKvSkinCheckBox* CaseToutVisualiser() const { return FCBToutVisualiser; }
  TKvSkinCheckBox* CaseFermerApresImport() const { return FCheckBoxFermerImport; }
  QWidget* PanelVisualisation() const { return FPanelVisualisation; }
  TKvbsSkinButton* BoutonImport() const { return FBtnImporter; }
  TKvbsSkinButton* BoutonFermeture() const { return FBtnFermer; }
  TFrameImportSelectionChamps* Grille() const { return FGrille; }

 protected:
  // The import view (owned by the dialog); it fills ListeTables() with its tables' labels.
  virtual std::unique_ptr<TViewImportBase> CreerVueImport() = 0;
  virtual int32_t PositionTableInitiale() { return 0; }
  // Asked when closing after a change (and before an import that closes the dialog): whether to save the format.
  virtual bool DoitEnregistrerFormat() { return true; }
  virtual void ApresImport() {}
  // Runs the table's import over the source with the preview's mapping, then shows its report.
  virtual bool ExecuterImport();
  virtual void TerminerImport(bool /*AResultat*/) {}
  virtual bool PeutImporter() { return true; }
  // The default format's path before its extension, and the per-user key of the current format.
  virtual std::string NomFormatParDefaut() const;
  virtual std::string CleSessionFormat() const;

  // The multiple selection of the found classes (their positions, the chosen ones pre-selected), replaced in tests
  // (as the format dialogs are).
  virtual bool ChoisirClassesMultiples(std::vector<int32_t>& ASelection);

  TImport* ImportCourant() const;
  const std::string& DossierBase() const { return FDossierBase; }

  void hideEvent(QHideEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

  std::unique_ptr<TViewImportBase> FVueBase;
  std::unique_ptr<TViewImportSimulationLDAP> FVueSimulation;
  std::unique_ptr<TCorrespondanceImport> FSauvee;
  std::unique_ptr<TCorrespondanceImport> FApercu;
  std::unique_ptr<TSourceImportLDAP> FSource;

 private:
  void AfficherReglagesLDAP();
  void DesactiverApercu();
  void LibererSource();
  void SelectionnerEntreeClasse();
  // The saved classes, filter and mapping applied to the connected source.
  void AppliquerReglageSauve();
  void AppliquerFiltreSansAttente();
  void ActualiserApercu();
  void ActiverImport();
  void SurAnonyme();
  void AfficherErreur(const std::string& AMessage);
  void Disposer();

  std::unique_ptr<TImportExportSauvegardeFormat> FFormat;
  TypeListeString FClassesTrouvees;
  TypeListeString FClassesChoisies;
  std::string FFiltre;
  bool FColonnesAReconstruire = false;
  std::string FFichierFormat;
  std::string FDossierBase;
  bool FModifie = false;

  QLabel* FTitreDonnees;
  TKvbsSkinComboBox* FCBChoixDonnees;
  QLabel* FTitreFormat;
  QLabel* FLabelNomFormat;
  TKvbsSkinButton* FBtnLoadFormat;
  TKvbsSkinButton* FBtnSaveFormat;
  QLabel* FTitreConnexion;
  QLabel* FLabelURL;
  TKvbsSkinEdit* FEditURL;
  QLabel* FLabelRacine;
  TKvbsSkinEdit* FEditRacine;
  QLabel* FLabelLogin;
  TKvbsSkinEdit* FEditLogin;
  QLabel* FLabelPwd;
  TKvbsSkinEdit* FEditPwd;
  TKvLabelVerrMaj* FVerrMaj;
  TKvSkinCheckBox* FCBMemoriserMdp;
  TKvSkinCheckBox* FCBAnonyme;
  TKvbsSkinButton* FBtnConnexion;
  QLabel* FTitreDefinition;
  QWidget* FPanelVisualisation;
  QLabel* FLabelObjet;
  TKvbsSkinComboBox* FCBObjectClass;
  QLabel* FLabelFiltre;
  TKvbsSkinEdit* FEditFiltre;
  TKvbsSkinButton* FBtnApply;
  TKvSkinCheckBox* FCBToutVisualiser;
  TFrameImportSelectionChamps* FGrille;
  TKvSkinCheckBox* FCheckBoxFermerImport;
  TKvbsSkinButton* FBtnImporter;
  TKvbsSkinButton* FBtnFermer;
};

}  // namespace korvo
