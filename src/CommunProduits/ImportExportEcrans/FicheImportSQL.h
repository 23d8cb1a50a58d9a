// TFicheImportSQL: the SQL import dialog: the kind of data, the ODBC connection string (typed or composed by the
// assistant, its password shown masked) and the query (typed or edited in the larger editor), the query's run under
// a wait window, the simulated import in the column-mapping grid, the saved format (its file kept per user under
// "Format Import SQL"), the import with its report. The product's dialog derives from it and supplies its view and
// its automatic mode through the virtual operations. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

class QLabel;

namespace korvo {

class TCorrespondanceImport;
class TOptionsFormatImportExport;
class TFrameImportSelectionChamps;
class TFrameParametresAuto;
class TImportExportSauvegardeFormat;
class TKvSkinCheckBox;
class TKvSkinMemo;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TSourceImportSQL;
class TViewImportBase;
class TViewImportSimulationSQL;

KORVO_RS(FicheImportSQL, Titre, "Import des données SQL");
KORVO_RS(FicheImportSQL, TypeDonnees, "Type de données à importer :");
KORVO_RS(FicheImportSQL, FormatImport, "Format d'import :");
KORVO_RS(FicheImportSQL, Ouvrir, "Ouvrir");
KORVO_RS(FicheImportSQL, Enregistrer, "Enregistrer");
KORVO_RS(FicheImportSQL, TitreConnexion, "Connexion au serveur SQL :");
KORVO_RS(FicheImportSQL, ChaineConnexion, "Chaine de connexion :");
KORVO_RS(FicheImportSQL, RequeteSQL, "Requête SQL :");
KORVO_RS(FicheImportSQL, BtnAssistant, "Assistant");
KORVO_RS(FicheImportSQL, BtnConnexion, "Exécuter la requête");
KORVO_RS(FicheImportSQL, BtnEditerSQL, "Editer la requête");
KORVO_RS(FicheImportSQL, Definition, "Définition des rubriques à importer");
KORVO_RS(FicheImportSQL, ToutesDonnees, "Visualiser toutes les données");
KORVO_RS(FicheImportSQL, MasquerLesChampsIgnores, "Masquer les champs ignorés");
KORVO_RS(FicheImportSQL, Options, " Options ");
KORVO_RS(FicheImportSQL, SeparateurListe, "Séparateur de ressources multiples");
KORVO_RS(FicheImportSQL, Importer, "Importer");
KORVO_RS(FicheImportSQL, Fermer, "Fermer");
KORVO_RS(FicheImportSQL, Valider, "Valider");
KORVO_RS(FicheImportSQL, Annuler, "Annuler");
KORVO_RS(FicheImportSQL, FermerApresImport, "Fermer automatiquement cette fenêtre une fois l'import terminé");
KORVO_RS(FicheImportSQL, ActiverImportAuto, "Activer l'import automatique");
KORVO_RS(FicheImportSQL, ImporterMaintenant, "Importer maintenant");
KORVO_RS(FicheImportSQL, ConnexionDatabase, "Connexion à la base de données");
KORVO_RS(FicheImportSQL, RapportDImport, "Rapport d'import");
KORVO_RS(FicheImportSQL, QuestionRemplacer, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
KORVO_RS(FicheImportSQL, FiltreFormat, "Fichiers de format d'import");
KORVO_RS(FicheImportSQL, ExempleConnexion,
         "Driver={PostgreSQL Unicode};Server=localhost;Port=5432;Database=ecole;Uid=zekora;Pwd=");

// The per-user value that keeps the current format file.
inline constexpr const char* CleSessionFormatImportSQL = "Format Import SQL";

class TFicheImportSQL : public TKvSkinFormArrondie {
 public:
  explicit TFicheImportSQL(QWidget* AOwner = nullptr);
  ~TFicheImportSQL() override;

  // The opening: the views, the format, the options shown, the query run. ADossierBase is the folder of the
  // displayed base's file, where the default format lies.
  void Ouvrir(const std::string& ADossierBase);

  void SelectionnerTable(int32_t APosition);
  // "Exécuter la requête".
  void ExecuterRequete();
  void SetChaineConnexion(const std::string& AChaine);
  const std::string& ChaineConnexion() const { return FChaineConnexion; }
  void SetRequete(const std::string& ARequete);
  std::string Requete() const;
  // "Assistant" and "Editer la requête".
  void Assistant();
  void EditerRequete();
  // "Enregistrer" (does nothing unless modified), "Ouvrir".
  void EnregistrerFormat();
  void OuvrirFormat();
  // "Importer" (or "Valider" in automatic mode), "Fermer" (or "Annuler").
  void CliquerImporter();
  void CliquerFermer();
  void Importer();
  int32_t ResultatModal() const { return FResultat; }

  bool Modifie() const { return FModifie; }
  bool ParametresAutoModifies() const { return FParametresAutoModifies; }
  const std::string& FichierFormat() const { return FFichierFormat; }
  TSourceImportSQL* Source() const { return FSource.get(); }
  TViewImportBase* VueBase() const { return FVueBase.get(); }
  TViewImportSimulationSQL* VueSimulation() const { return FVueSimulation.get(); }

  TKvbsSkinComboBox* ListeTables() const { return FListeTables; }
  QLabel* NomFormat() const { return FNomFormat; }
  TKvbsSkinEdit* ChampConnexion() const { return FChampConnexion; }
  TKvSkinMemo* ChampRequete() const { return FChampRequete; }
  TKvbsSkinButton* BoutonImport() const { return FBtnImporter; }
  TKvbsSkinButton* BoutonFermeture() const { return FBtnFermer; }
  TKvSkinCheckBox* CaseToutesDonnees() const { return FCaseToutes; }
  TKvSkinCheckBox* CaseMasquer() const { return FCaseMasquer; }
  TKvSkinCheckBox* CaseFermerApresImport() const { return FCaseFermerApres; }
  TFrameImportSelectionChamps* Grille() const { return FGrille; }
  TFrameParametresAuto* FrameAuto() const { return FFrameAuto; }

 protected:
  // The view of the importable tables; the dialog owns it.
  virtual std::unique_ptr<TViewImportBase> CreerVueBase() = 0;
  // The format options of the source, saved with the format.
  virtual std::unique_ptr<TOptionsFormatImportExport> CreerOptionsFormat();
  virtual int32_t GetTableInitiale() { return 0; }
  virtual bool DemanderSauvegardeFormat() { return true; }
  // Runs the table's import and shows its report; answers whether the dialog's caller should go on.
  virtual bool LancerImportation();
  virtual void ApresImportation(bool /*AResultat*/) {}
  virtual void ActualiserApresImport() {}
  virtual bool PeutImporter() { return true; }
  virtual bool EnModeAutomatique() const { return false; }
  virtual bool FrequencesSurEvenement() const { return true; }
  virtual bool ChargerParametresAuto();
  virtual bool EnregistrerParametresAuto();
  virtual void ValiderParametresAuto();

  // The dialogs, replaced in tests: the format's save dialog, the format to open, the assistant, the editor.
  virtual bool ChoisirFichierFormat(std::string& AFichier);
  virtual bool ChoisirFormatAOuvrir(std::string& AFichier);
  virtual bool DemanderChaineAssistant(std::string& AChaine);
  virtual bool DemanderRequeteEditee(std::string& ARequete);

  void resizeEvent(QResizeEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

  TFrameParametresAuto* FFrameAuto = nullptr;
  std::unique_ptr<TViewImportBase> FVueBase;
  std::unique_ptr<TViewImportSimulationSQL> FVueSimulation;
  std::unique_ptr<TImportExportSauvegardeFormat> FFormat;
  std::string FFichierFormat;
  bool FParametresAutoModifies = false;

 private:
  void AfficherOptions();
  void DesactiverGrille();
  void LibererSource();
  void LireFormat(const std::string& AFichier, bool AInitialisation);
  void Fermer(int32_t AResultat);
  void Disposer();

  std::unique_ptr<TCorrespondanceImport> FSauvee;
  std::unique_ptr<TCorrespondanceImport> FCorrespondance;
  std::unique_ptr<TSourceImportSQL> FSource;
  std::string FChaineConnexion;
  bool FModifie = false;
  bool FAnnule = false;
  bool FAffichage = false;
  int32_t FResultat = 0;

  QLabel* FLabelTables;
  TKvbsSkinComboBox* FListeTables;
  QLabel* FLabelFormat;
  QLabel* FNomFormat;
  TKvbsSkinButton* FBtnOuvrir;
  TKvbsSkinButton* FBtnEnregistrer;
  QLabel* FTitreConnexion;
  QLabel* FLabelConnexion;
  TKvbsSkinEdit* FChampConnexion;
  TKvbsSkinButton* FBtnAssistant;
  QLabel* FLabelRequete;
  TKvSkinMemo* FChampRequete;
  TKvbsSkinButton* FBtnExecuter;
  TKvbsSkinButton* FBtnEditer;
  QLabel* FLabelDefinition;
  TKvSkinCheckBox* FCaseToutes;
  TKvSkinCheckBox* FCaseMasquer;
  QLabel* FLabelOptions;
  QLabel* FLabelSeparateurListe;
  TKvbsSkinEdit* FChampSeparateurListe;
  TKvSkinCheckBox* FCaseFermerApres;
  TKvbsSkinButton* FBtnImporter;
  TKvbsSkinButton* FBtnFermer;
  TFrameImportSelectionChamps* FGrille;
};

}  // namespace korvo
