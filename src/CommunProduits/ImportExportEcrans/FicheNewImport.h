// TFicheNewImport: the wizard of the automatic import of a delimited text file into each table: the table, the file
// to import (kept open for the preview), how it is read, which column feeds which field (the mapping grid over the
// file's first rows), the saved format file and the schedule; it saves the format and the kind's settings
// separately, and can run the import at once. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportAutomatique.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_ImportTexte.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

class QLabel;

namespace korvo {

class TCorrespondanceImport;
class TFileStream;
class TFrameImportSelectionChamps;
class TImportExportSauvegardeFormat;
class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TOptionsFormatImportZK;
class TPanneauHoraireAuto;
class TParametresImportTexte;
class TViewImportSimulation;

KORVO_RS(FicheNewImport, Titre, "Import de données");
KORVO_RS(FicheNewImport, TypeDonnees, "Type de données à importer :");
KORVO_RS(FicheNewImport, FormatImport, "Format d'import :");
KORVO_RS(FicheNewImport, Ouvrir, "Ouvrir");
KORVO_RS(FicheNewImport, Enregistrer, "Enregistrer");
KORVO_RS(FicheNewImport, SeparateurChamps, "Séparateur de champs :");
KORVO_RS(FicheNewImport, Tabulation, "Tabulation");
KORVO_RS(FicheNewImport, Espace, "Espace");
KORVO_RS(FicheNewImport, Virgule, "Virgule");
KORVO_RS(FicheNewImport, PointVirgule, "Point virgule");
KORVO_RS(FicheNewImport, Autre, "Autre");
KORVO_RS(FicheNewImport, Definitions, "Définitions des rubriques à importer :");
KORVO_RS(FicheNewImport, ToutesDonnees, "Visualiser toutes les données");
KORVO_RS(FicheNewImport, Options, " Options ");
KORVO_RS(FicheNewImport, NePasImporter, "Ne pas importer les ");
KORVO_RS(FicheNewImport, PremieresLignes, " premières lignes");
KORVO_RS(FicheNewImport, SeparateurListe, "Séparateur de ressources multiples :");
KORVO_RS(FicheNewImport, ModeImport, "Mode d'import des données :");
KORVO_RS(FicheNewImport, Ajouter, "Ajouter les liens importés aux liens existants");
KORVO_RS(FicheNewImport, MettreAJour, "Mettre à jour les liens par les liens importés");
KORVO_RS(FicheNewImport, Remplacer, "Remplacer tous les liens par les liens importés");
KORVO_RS(FicheNewImport, Affectation, "Affectation des étudiants aux Promotions/TD/Options :");
KORVO_RS(FicheNewImport, AjouterAffectations, "Ajouter les affectations importées aux affectations existantes");
KORVO_RS(FicheNewImport, RemplacerAffectations, "Remplacer toutes les affectations par les affectations importées");
KORVO_RS(FicheNewImport, Activer, "Activer l'import automatique");
KORVO_RS(FicheNewImport, Recuperer, "Récupérer les données dans le fichier :");
KORVO_RS(FicheNewImport, ImporterMaintenant, "Importer maintenant");
KORVO_RS(FicheNewImport, Valider, "Valider");
KORVO_RS(FicheNewImport, Annuler, "Annuler");
KORVO_RS(FicheNewImport, Importer, "Importer");
KORVO_RS(FicheNewImport, FichierIntrouvable, "Le fichier spécifié n'a pas été trouvé");
KORVO_RS(FicheNewImport, TitreFichierIntrouvable, "Fichier introuvable");
KORVO_RS(FicheNewImport, AucunFichier, "Aucun fichier n'a été spécifié");
KORVO_RS(FicheNewImport, QuestionChangement, "Voulez-vous enregistrer ce format d'import automatique");
KORVO_RS(FicheNewImport, QuestionRemplacer, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
KORVO_RS(FicheNewImport, FiltreFormat, "Fichiers de format d'import");

class TFicheNewImport : public TKvSkinFormArrondie {
 public:
  explicit TFicheNewImport(QWidget* AOwner = nullptr);
  ~TFicheNewImport() override;

  // The views come from the catalogue's registered factory; the block is read for each kind and runs the immediate
  // import (recording it in ASources), the service stores the settings; ADossierBase is where the file dialog starts
  // when no file is given. Selects the teachers' table and shows everything.
  void Initialiser(const TParametresImportTexte* AParametres, TRef<IServiceImportTexte> AService,
                   TSourcesImportAuto ASources, std::string ADossierBase);

  void SelectionnerTable(int32_t APosition);
  // The browse button of the file to import.
  void ChoisirFichier();
  // "Enregistrer": false when the settings were not saved.
  bool Enregistrer();
  void Ouvrir();
  bool Valider();
  void Annuler();
  void ImporterMaintenant();
  int32_t ResultatModal() const { return FResultat; }

  bool FormatModifie() const { return FFormatModifie; }
  bool ParametresModifies() const { return FParametresModifies; }
  TypeImportAsciiAutomatique TypeCourant() const { return FType; }
  bool FichierOuvert() const { return FFichierImport != nullptr; }
  const TParametresImportAutoASCII& Parametres() const { return FParametres; }
  TViewImportSimulation* Simulation() const { return FSimulation.get(); }
  TOptionsFormatImportZK* OptionsFormat() const;

  TKvbsSkinComboBox* ListeTables() const { return FListeTables; }
  TKvSkinRadioButton* Separateur(int32_t AIndex) const { return FSeparateurs[static_cast<size_t>(AIndex)]; }
  TKvbsSkinEdit* ChampAutre() const { return FChampAutre; }
  TKvSkinCheckBox* CaseNePasImporter() const { return FCaseNePasImporter; }
  TKvbsSkinComboBox* ListeLignes() const { return FListeLignes; }
  TKvSkinRadioButton* Mode(int32_t AIndex) const { return FModes[static_cast<size_t>(AIndex)]; }
  TKvSkinRadioButton* ChoixRemplacerAffectations() const { return FChoixRemplacerAffectations; }
  TPanneauHoraireAuto* Horaire() const { return FHoraire; }
  TKvbsSkinEdit* ChampFichier() const { return FChampFichier; }
  TKvbsSkinButton* BoutonImporterMaintenant() const { return FBtnImporter; }
  TFrameImportSelectionChamps* Grille() const { return FGrille; }

 protected:
  // The save dialog naming the file to import (it may not exist yet); true with a file confirmed.
  virtual bool DemanderFichierImport(std::string& AFichier, const std::string& ADossier);
  virtual bool ChoisirFichierFormat(std::string& AFichier);
  virtual bool ChoisirFormatAOuvrir(std::string& AFichier);
  void resizeEvent(QResizeEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void ChargerType();
  void AfficherReglages();
  void AfficherOptions();
  bool OuvrirFichierImport();
  void AfficherMapping(bool AReload);
  bool EnregistrerParametresAuto();
  void SurSeparateur(bool ADepuisChamp);
  void SurOptions();
  void Disposer();

  const TParametresImportTexte* FParametresBloc = nullptr;
  TRef<IServiceImportTexte> FService;
  TSourcesImportAuto FSources;
  std::string FDossierBase;
  std::unique_ptr<TViewImportBaseAutomatique> FVue;
  std::unique_ptr<TViewImportSimulation> FSimulation;
  std::unique_ptr<TImportExportSauvegardeFormat> FFormat;
  std::unique_ptr<TCorrespondanceImport> FSauvee;
  std::unique_ptr<TFileStream> FFichierImport;
  std::string FFichierFormat;
  TParametresImportAutoASCII FParametres;
  TypeImportAsciiAutomatique FType = tiaEnseignant;
  bool FFormatModifie = false;
  bool FParametresModifies = false;
  bool FTest = false;
  bool FAffichage = false;
  int32_t FResultat = 0;

  TKvbsSkinComboBox* FListeTables;
  QLabel* FLabelTables;
  QLabel* FLabelFormat;
  QLabel* FNomFormat;
  TKvbsSkinButton* FBtnOuvrir;
  TKvbsSkinButton* FBtnEnregistrer;
  QLabel* FLabelSeparateur;
  std::vector<TKvSkinRadioButton*> FSeparateurs;
  TKvbsSkinEdit* FChampAutre;
  QLabel* FLabelDefinitions;
  TKvSkinCheckBox* FCaseToutes;
  QLabel* FLabelOptions;
  TKvSkinCheckBox* FCaseNePasImporter;
  TKvbsSkinComboBox* FListeLignes;
  QLabel* FLabelPremieresLignes;
  QLabel* FLabelSeparateurListe;
  TKvbsSkinEdit* FChampSeparateurListe;
  QLabel* FLabelMode;
  std::vector<TKvSkinRadioButton*> FModes;
  QLabel* FLabelAffectation;
  TKvSkinRadioButton* FChoixAjouterAffectations;
  TKvSkinRadioButton* FChoixRemplacerAffectations;
  TPanneauHoraireAuto* FHoraire;
  QLabel* FLabelFichier;
  TKvbsSkinEdit* FChampFichier;
  TKvbsSkinButton* FBtnParcourir;
  TKvbsSkinButton* FBtnImporter;
  TKvbsSkinButton* FBtnValider;
  TKvbsSkinButton* FBtnAnnuler;
  TFrameImportSelectionChamps* FGrille;
};

}  // namespace korvo
