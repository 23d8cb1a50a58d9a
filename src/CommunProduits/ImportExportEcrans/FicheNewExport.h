// TFicheNewExport: the wizard of the automatic text export of each table: the table, the file format and its
// options, the exported fields and their order (the preview grid), the saved format file, the folder, the file name
// and the schedule; it saves the format and the kind's settings separately, and can run the export at once.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/I_ViewExportAutomatique.h"
#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/entites/ServiceZK_ExportTexte.h"
#include "planning/schema/Type_ImportExportAutomatique.h"

class QLabel;

namespace korvo {

class TFrameExportSelectionChamps;
class TImportExportSauvegardeFormat;
class TKvSkinCheckBox;
class TKvSkinRadioButton;
class TKvbsSkinButton;
class TKvbsSkinComboBox;
class TKvbsSkinEdit;
class TOptionsFormatExportZK;
class TPanneauHoraireAuto;
class TParametresExportTexte;

KORVO_RS(FicheNewExport, Titre, "Export des données");
KORVO_RS(FicheNewExport, TypeDonnees, "Type de données à exporter");
KORVO_RS(FicheNewExport, FormatExport, "Format d'export :");
KORVO_RS(FicheNewExport, Ouvrir, "Ouvrir");
KORVO_RS(FicheNewExport, Enregistrer, "Enregistrer");
KORVO_RS(FicheNewExport, ChoixFormatFichier, "Choix du format de fichier");
KORVO_RS(FicheNewExport, DBase, "DBase (*.DBF)");
KORVO_RS(FicheNewExport, LongueurFixe, "Texte (*.txt) avec champs de longueur fixe");
KORVO_RS(FicheNewExport, AvecSeparateur, "Texte (*.txt) avec le séparateur suivant :");
KORVO_RS(FicheNewExport, XML, "Format XML (*.xml)");
KORVO_RS(FicheNewExport, Tabulation, "Tabulation");
KORVO_RS(FicheNewExport, Espace, "Espace");
KORVO_RS(FicheNewExport, Virgule, "Virgule");
KORVO_RS(FicheNewExport, PointVirgule, "Point virgule");
KORVO_RS(FicheNewExport, Autre, "Autre :");
KORVO_RS(FicheNewExport, ChoixEncodage, "Choix du type d'encodage");
KORVO_RS(FicheNewExport, UTF8, "UTF-8");
KORVO_RS(FicheNewExport, UTF16, "UTF-16");
KORVO_RS(FicheNewExport, ANSI, "ANSI");
KORVO_RS(FicheNewExport, Visualisation, "Visualisation :");
KORVO_RS(FicheNewExport, ToutesDonnees, "Visualiser toutes les données");
KORVO_RS(FicheNewExport, Options, " Options ");
KORVO_RS(FicheNewExport, NomChamps, "Nom des champs sur la première ligne");
KORVO_RS(FicheNewExport, SeparateurListe, "Séparateur de ressources multiples");
KORVO_RS(FicheNewExport, DureesDecimales, "Durées en décimales");
KORVO_RS(FicheNewExport, DeployerRessources, "Déployer les ressources");
KORVO_RS(FicheNewExport, ToutesFamilles, "Exporter toutes les familles");
KORVO_RS(FicheNewExport, UneColonneParFamille, "une colonne par famille");
KORVO_RS(FicheNewExport, UneLigneParFamille, "autant de ligne que de famille");
KORVO_RS(FicheNewExport, MemeColonne, "toutes les familles dans la même colonne");
KORVO_RS(FicheNewExport, NomCompletTD, "Nom complet des TD et options");
KORVO_RS(FicheNewExport, NomGroupeSalle, "Avec le nom des groupes de salle");
KORVO_RS(FicheNewExport, UniquementPromotions, "Uniquement les promotions");
KORVO_RS(FicheNewExport, DetailSeance, "Détailler les cours par séance d'enseignement");
KORVO_RS(FicheNewExport, EnseignantPerso, "Enseignant - Personnalisé :");
KORVO_RS(FicheNewExport, Civilite, "Civilité");
KORVO_RS(FicheNewExport, Nom, "Nom");
KORVO_RS(FicheNewExport, Prenom, "Prénom");
KORVO_RS(FicheNewExport, CapValley, "Export pour Cap Valley (décocher/cocher pour réinitialiser)");
KORVO_RS(FicheNewExport, Activer, "Activer l'export automatique");
KORVO_RS(FicheNewExport, ExporterDans, "Exporter dans le répertoire : ");
KORVO_RS(FicheNewExport, NomFichier, "Nom du fichier");
KORVO_RS(FicheNewExport, ExporterMaintenant, "Exporter maintenant");
KORVO_RS(FicheNewExport, Apercu, "Aperçu");
KORVO_RS(FicheNewExport, Valider, "Valider");
KORVO_RS(FicheNewExport, Fermer, "Fermer");
KORVO_RS(FicheNewExport, QuestionChangement, "Voulez-vous enregistrer ce format d'export automatique");
KORVO_RS(FicheNewExport, QuestionQuitter, "Avant de quitter, voulez-vous enregistrer ce format d'export ?");
KORVO_RS(FicheNewExport, QuestionRemplacer, "Voulez-vous vraiment remplacer ce fichier par le nouveau format ?");
KORVO_RS(FicheNewExport, FiltreFormat, "Fichiers de format d'export");
KORVO_RS(FicheNewExport, ChoixRepertoire, "Choix du répertoire d'export");

// The file name used when the field is left blank.
inline constexpr const char* NomFichierExportAutoParDefaut = "EXPAUTO_CRS";

class TFicheNewExport : public TKvSkinFormArrondie {
 public:
  explicit TFicheNewExport(QWidget* AOwner = nullptr);
  ~TFicheNewExport() override;

  // The views come from the catalogue's registered factory; the block is read for each kind and runs the immediate
  // export, the service stores the settings. Selects the courses table.
  void Initialiser(const TParametresExportTexte* AParametres, TRef<IServiceExportTexte> AService);

  void SelectionnerTable(int32_t APosition);
  // "Enregistrer": the format dialog, then the settings; false when the settings were not saved.
  bool Enregistrer();
  void Ouvrir();
  // "Valider": false when the window stays open.
  bool Valider();
  void ExporterMaintenant();
  void Apercu();
  // "Fermer" and the window's closing: the question when modified, then hidden with result 1.
  void Fermer();
  int32_t ResultatModal() const { return FResultat; }

  bool Modifie() const { return FModifie; }
  TypeExportAsciiAutomatique TypeCourant() const { return FType; }
  const std::string& FichierFormat() const { return FFichierFormat; }
  TViewExportBaseAutomatique* Vue() const { return FVue.get(); }
  TViewExportCible* Cible() const { return FCible.get(); }
  TOptionsFormatExportZK* OptionsFormat() const;

  TKvbsSkinComboBox* ListeTables() const { return FListeTables; }
  QLabel* NomFormat() const { return FNomFormat; }
  TKvSkinRadioButton* ChoixDBase() const { return FChoixDBase; }
  TKvSkinRadioButton* ChoixLongueurFixe() const { return FChoixFixe; }
  TKvSkinRadioButton* ChoixSeparateur() const { return FChoixSeparateur; }
  TKvSkinRadioButton* ChoixXML() const { return FChoixXML; }
  // Tabulation, Espace, Virgule, Point virgule, Autre.
  TKvSkinRadioButton* Separateur(int32_t AIndex) const { return FSeparateurs[static_cast<size_t>(AIndex)]; }
  TKvbsSkinEdit* ChampAutre() const { return FChampAutre; }
  TKvSkinCheckBox* CaseEntete() const { return FCaseEntete; }
  TKvSkinCheckBox* CaseDureesDecimales() const { return FCaseDurees; }
  TKvSkinCheckBox* CaseCapValley() const { return FCaseCapValley; }
  TKvSkinCheckBox* CaseFamilles() const { return FCaseFamilles; }
  TKvSkinRadioButton* ChoixUneColonneParFamille() const { return FChoixUneColonne; }
  TKvSkinRadioButton* ChoixFamillesEnListe() const { return FChoixListe; }
  TKvSkinCheckBox* CaseCivilite() const { return FCaseCivilite; }
  TKvSkinCheckBox* CaseToutesDonnees() const { return FCaseToutes; }
  TPanneauHoraireAuto* Horaire() const { return FHoraire; }
  TKvbsSkinEdit* ChampRepertoire() const { return FChampRepertoire; }
  TKvbsSkinEdit* ChampNomFichier() const { return FChampNomFichier; }
  TKvbsSkinButton* BoutonExporterMaintenant() const { return FBtnExporter; }
  TFrameExportSelectionChamps* Grille() const { return FGrille; }

 protected:
  // The save dialog of the format (in-out path); true with a file confirmed.
  virtual bool ChoisirFichierFormat(std::string& AFichier);
  // The file dialog of "Ouvrir"; true with an existing file chosen.
  virtual bool ChoisirFormatAOuvrir(std::string& AFichier);
  virtual bool ChoisirRepertoire(std::string& ADossier);
  // The preview window, modal.
  virtual void AfficherApercu();
  void resizeEvent(QResizeEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void hideEvent(QHideEvent* AEvent) override;

 private:
  void ChargerType();
  void LireFormat(bool AInitialisation);
  void AfficherCible();
  void AfficherOptions();
  void ChargerParametresAuto();
  bool EnregistrerParametresAuto();
  void Changement(bool AActualiser);
  void SurFormatFichier();
  void SurSeparateur();
  void SurOptions();
  void SurFamilles();
  void SurCapValley();
  void SurNomFichier();
  void ReglerVirgule();
  void Disposer();

  const TParametresExportTexte* FParametresBloc = nullptr;
  TRef<IServiceExportTexte> FService;
  std::unique_ptr<TViewExportBaseAutomatique> FVue;
  std::unique_ptr<TViewExportCible> FCible;
  std::unique_ptr<TImportExportSauvegardeFormat> FFormat;
  std::string FFichierFormat;
  TParametresExportAutoASCII FParametres;
  TypeExportAsciiAutomatique FType = teaCours;
  bool FModifie = false;
  bool FTest = false;
  bool FAffichage = false;
  int32_t FResultat = 0;

  TKvbsSkinComboBox* FListeTables;
  QLabel* FLabelTables;
  QLabel* FLabelFormat;
  QLabel* FNomFormat;
  TKvbsSkinButton* FBtnOuvrir;
  TKvbsSkinButton* FBtnEnregistrer;
  QLabel* FLabelFormatFichier;
  TKvSkinRadioButton* FChoixDBase;
  TKvSkinRadioButton* FChoixFixe;
  TKvSkinRadioButton* FChoixSeparateur;
  TKvSkinRadioButton* FChoixXML;
  std::vector<TKvSkinRadioButton*> FSeparateurs;
  TKvbsSkinEdit* FChampAutre;
  QLabel* FLabelEncodage;
  TKvSkinRadioButton* FChoixUtf8;
  TKvSkinRadioButton* FChoixUtf16;
  TKvSkinRadioButton* FChoixAnsi;
  QLabel* FLabelVisualisation;
  TKvSkinCheckBox* FCaseToutes;
  QLabel* FLabelOptions;
  TKvSkinCheckBox* FCaseEntete;
  QLabel* FLabelSeparateurListe;
  TKvbsSkinEdit* FChampSeparateurListe;
  TKvSkinCheckBox* FCaseDurees;
  TKvSkinCheckBox* FCaseDeployer;
  TKvSkinCheckBox* FCaseFamilles;
  TKvSkinRadioButton* FChoixUneColonne;
  TKvSkinRadioButton* FChoixUneLigne;
  TKvSkinRadioButton* FChoixListe;
  TKvSkinCheckBox* FCaseNomCompletTD;
  TKvSkinCheckBox* FCaseGroupeSalle;
  TKvSkinCheckBox* FCasePromotions;
  TKvSkinCheckBox* FCaseDetail;
  QLabel* FLabelEnseignant;
  TKvSkinCheckBox* FCaseCivilite;
  TKvSkinCheckBox* FCaseNom;
  TKvSkinCheckBox* FCasePrenom;
  TKvSkinCheckBox* FCaseCapValley;
  TPanneauHoraireAuto* FHoraire;
  QLabel* FLabelRepertoire;
  TKvbsSkinEdit* FChampRepertoire;
  TKvbsSkinButton* FBtnParcourir;
  QLabel* FLabelNomFichier;
  TKvbsSkinEdit* FChampNomFichier;
  TKvbsSkinButton* FBtnExporter;
  TKvbsSkinButton* FBtnApercu;
  TKvbsSkinButton* FBtnValider;
  TKvbsSkinButton* FBtnFermer;
  TFrameExportSelectionChamps* FGrille;
  int FHauteurOptions = 0;
};

}  // namespace korvo
