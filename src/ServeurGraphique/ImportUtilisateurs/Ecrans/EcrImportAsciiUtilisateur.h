// TFicheImportAsciiUtilisateurZK: the import of the controller's users from a delimited text file: the file (chosen
// first, kept open for the preview), the field separator and the lines to skip, the association of the file's
// columns with the user fields in the mapping grid, the saved format (its file kept per user under "Format Import"),
// the import through the user import table with its report; the listener given at the opening is refreshed after
// each import. "Fermer" after a change offers to save the format; the window's close box does not. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/ImportUtilisateurs/Ecrans/FicheImportFormat.h"

class QLabel;

namespace korvo {

class IActualisable;
class TBaseXiUTI;
class TCorrespondanceImport;
class TFileStream;
class TFrameImportSelectionChamps;
class TImport;
class TImportExportSauvegardeFormat;
class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TViewImportBaseUtilisateurs;
class TViewImportSimulationUtilisateurs;

KORVO_RS(EcrImportAsciiUtilisateur, Titre, "Import de données");
KORVO_RS(EcrImportAsciiUtilisateur, ChoixFichier, "Choix du fichier à importer :");
KORVO_RS(EcrImportAsciiUtilisateur, TypeDonnees, "Type de données à importer :");
KORVO_RS(EcrImportAsciiUtilisateur, FormatImport, "Format d'import :");
KORVO_RS(EcrImportAsciiUtilisateur, SeparateurChamps, "Séparateur de champs :");
KORVO_RS(EcrImportAsciiUtilisateur, Definitions, "Définitions des rubriques à importer :");
KORVO_RS(EcrImportAsciiUtilisateur, Ouvrir, "Ouvrir");
KORVO_RS(EcrImportAsciiUtilisateur, Enregistrer, "Enregistrer");
KORVO_RS(EcrImportAsciiUtilisateur, Parcourir, "Parcourir ...");
KORVO_RS(EcrImportAsciiUtilisateur, Tabulation, "Tabulation");
KORVO_RS(EcrImportAsciiUtilisateur, PointVirgule, "Point virgule");
KORVO_RS(EcrImportAsciiUtilisateur, Espace, "Espace");
KORVO_RS(EcrImportAsciiUtilisateur, Virgule, "Virgule");
KORVO_RS(EcrImportAsciiUtilisateur, Autre, "Autre :");
KORVO_RS(EcrImportAsciiUtilisateur, NePasImporter, "Ne pas importer les ");
KORVO_RS(EcrImportAsciiUtilisateur, PremieresLignes, " premières lignes");
KORVO_RS(EcrImportAsciiUtilisateur, ToutVisualiser, "Visualiser toutes les données");
KORVO_RS(EcrImportAsciiUtilisateur, Options, "Options");
KORVO_RS(EcrImportAsciiUtilisateur, FermerApresImport,
         "Fermer automatiquement cette fenêtre une fois l'import terminé");
KORVO_RS(EcrImportAsciiUtilisateur, Fermer, "Fermer");
KORVO_RS(EcrImportAsciiUtilisateur, Importer, "Importer");
KORVO_RS(EcrImportAsciiUtilisateur, ChoisirFichier, "Choisissez le fichier à importer");
KORVO_RS(EcrImportAsciiUtilisateur, RapportDImport, "Rapport d'import");
KORVO_RS(EcrImportAsciiUtilisateur, QuestionRemplacer,
         "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
KORVO_RS(EcrImportAsciiUtilisateur, QuestionSauvegarde,
         "Avant de quitter, voulez-vous enregistrer ce format d'import ?");

// The per-user value that keeps the current format file, and the default format in the base's folder.
inline constexpr const char* CleSessionFormatImportAscii = "Format Import";
inline constexpr const char* NomFormatImportAsciiParDefaut = "DefautImport.xml";

class TFicheImportAsciiUtilisateurZK : public TFicheImportFormat {
 public:
  // ABase null: the registered user base.
  explicit TFicheImportAsciiUtilisateurZK(QWidget* AOwner = nullptr, TBaseXiUTI* ABase = nullptr);
  ~TFicheImportAsciiUtilisateurZK() override;

  // The preparation, the listener (not owned, may be null), then the file chooser: true when a file was chosen and
  // opened, the dialog then to be shown. ADossierBase is the folder of the current base's file (the default format).
  bool Ouvrir(const std::string& ADossierBase, IActualisable* AEcouteur);
  // What the first display does: the format read quietly, the controls set from it, the preview.
  void Afficher();

  // "Parcourir ...": false when no file was taken.
  bool ChoisirSource();
  void SelectionnerTable(int32_t APosition);
  // "Ouvrir" and "Enregistrer" of the format.
  void OuvrirFormat();
  void EnregistrerFormat();
  // "Importer", "Fermer".
  void Importer();

  bool Modifie() const { return FModifie; }
  const std::string& FichierFormat() const { return FFichierFormat; }
  const std::string& NomFichier() const { return FNomFichier; }
  bool FichierOuvert() const { return FFichier != nullptr; }
  TViewImportBaseUtilisateurs* VueBase() const { return FVueBase.get(); }
  TViewImportSimulationUtilisateurs* VueSimulation() const { return FVueSimulation.get(); }

  TKvbsSkinComboBox* ListeTables() const { return FCBChoixDonnees; }
  QLabel* NomFormat() const { return FLabelNomFormat; }
  QLabel* LibelleFichier() const { return FLabelNomFichier; }
  TKvSkinRadioButton* SelTab() const { return FSelTab; }
  TKvSkinRadioButton* SelPointVirgule() const { return FSelPointVirgule; }
  TKvSkinRadioButton* SelEspace() const { return FSelEspace; }
  TKvSkinRadioButton* SelVirgule() const { return FSelVirgule; }
  TKvSkinRadioButton* SelAutre() const { return FSelAutre; }
  TKvbsSkinEdit* EditAutre() const { return FEditAutre; }
  TKvSkinCheckBox* CaseLignesIgnorees() const { return FCBChampsPremiereLigne; }
  TKvbsSkinComboBox* ListeLignesIgnorees() const { return FComboLignesIgnorees; }
  TKvSkinCheckBox* CaseToutVisualiser() const { return FCBToutVisualiser; }
  TKvSkinCheckBox* CaseFermerApresImport() const { return FCheckBoxFermerImport; }
  TKvbsSkinButton* BoutonImport() const { return FBtnImporter; }
  TKvbsSkinButton* BoutonFermeture() const { return FBtnFermer; }
  TFrameImportSelectionChamps* Grille() const { return FGrille; }

 protected:
  // The file to import, replaced in tests (as the format dialogs are).
  virtual bool DemanderFichierImport(std::string& AFichier);

  void showEvent(QShowEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  TImport* ImportCourant() const;
  bool OuvrirFichier(const std::string& AFichier);
  void AfficherReglages();
  void ActualiserApercu();
  void SurSeparateur(TKvSkinRadioButton* ABouton);
  void Disposer();

  TBaseXiUTI* FBase;
  IActualisable* FEcouteur = nullptr;
  std::unique_ptr<TViewImportBaseUtilisateurs> FVueBase;
  std::unique_ptr<TViewImportSimulationUtilisateurs> FVueSimulation;
  std::unique_ptr<TImportExportSauvegardeFormat> FFormat;
  std::unique_ptr<TCorrespondanceImport> FSauvee;
  std::unique_ptr<TFileStream> FFichier;
  std::string FNomFichier;
  std::string FDossierBase;
  std::string FFichierFormat;
  bool FModifie = false;
  bool FAffiche = false;
  bool FAffichage = false;

  QLabel* FTitreFichier;
  QLabel* FLabelNomFichier;
  TKvbsSkinButton* FBtnChangerSource;
  QLabel* FTitreDonnees;
  TKvbsSkinComboBox* FCBChoixDonnees;
  QLabel* FTitreFormat;
  QLabel* FLabelNomFormat;
  TKvbsSkinButton* FBtnLoadFormat;
  TKvbsSkinButton* FBtnSaveFormat;
  QLabel* FTitreSeparateur;
  TKvSkinRadioButton* FSelTab;
  TKvSkinRadioButton* FSelPointVirgule;
  TKvSkinRadioButton* FSelEspace;
  TKvSkinRadioButton* FSelVirgule;
  TKvSkinRadioButton* FSelAutre;
  TKvbsSkinEdit* FEditAutre;
  QLabel* FTitreOptions;
  TKvSkinCheckBox* FCBChampsPremiereLigne;
  TKvbsSkinComboBox* FComboLignesIgnorees;
  QLabel* FLabelPremieresLignes;
  QLabel* FTitreDefinitions;
  TKvSkinCheckBox* FCBToutVisualiser;
  TFrameImportSelectionChamps* FGrille;
  TKvSkinCheckBox* FCheckBoxFermerImport;
  TKvbsSkinButton* FBtnImporter;
  TKvbsSkinButton* FBtnFermer;
};

// Creates the dialog, opens it with the listener and, when a file was chosen, shows it modally; then frees it.
void AfficherImportAsciiUtilisateurs(IActualisable* AEcouteur, const std::string& ADossierBase);

}  // namespace korvo
