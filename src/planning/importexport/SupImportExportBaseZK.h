// The import/export catalogue of the planning base: the exportable and importable tables with their keys, labels,
// default file names, field lists, categories and allowed options, as the base's configuration, the distribution
// country and the connected user's rights leave them; the export target settings with the product's export options;
// the import simulation with the product's import options and the log files of a real text import. Registered as
// the catalogue of the engine's automatic and SQL runs by InitialiserPlanningImportExport.
// Threads: main thread only (the planning base in use, the connected user's rights).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/I_ViewExportAutomatique.h"
#include "CommunProduits/ImportExport/I_ViewImportAutomatique.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "CommunProduits/ImportExport/ImportSimulation.h"
#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"
#include "planning/importexport/SupImportExportOptionsZK.h"

namespace korvo {

KORVO_RS(SupImportExportBaseZK, CategorieCoordonnees, "Coordonnées");
KORVO_RS(SupImportExportBaseZK, CategorieMatiere, "Matière");
KORVO_RS(SupImportExportBaseZK, CategorieCoutHoraire, "Coût horaire");
KORVO_RS(SupImportExportBaseZK, CategorieEnseignant, "Enseignant");
KORVO_RS(SupImportExportBaseZK, CategoriePromotion, "Promotion");
KORVO_RS(SupImportExportBaseZK, CategorieSalle, "Salle");
KORVO_RS(SupImportExportBaseZK, CategorieResponsable1, "Responsable 1");
KORVO_RS(SupImportExportBaseZK, CategorieResponsable2, "Responsable 2");
KORVO_RS(SupImportExportBaseZK, FiltreDBase, "Fichier DBASE (*.dbf) |*.dbf|");
KORVO_RS(SupImportExportBaseZK, FiltreXML, "Fichier XML (*.xml) |*.xml|");
KORVO_RS(SupImportExportBaseZK, ChampVideValeurDefaut, "Le champ est vide et sera remplacé par la valeur par défaut");
KORVO_RS(SupImportExportBaseZK, LigneLog, "%d : %s");

// The constant view lists of the tables without a builder.
const TListeViewImportExportChamps& ListeViewChampsParent();
const TListeViewImportExportChamps& ListeViewChampsCalendrier();
const TListeViewImportExportChamps& ListeViewChampsFamille();
const TListeViewImportExportChamps& ListeViewChampsLogisticien();
const TListeViewImportExportChamps& ListeViewChampsLiensTDOptions();
// The field categories of the screens that group fields.
const std::vector<TypeViewImportExportChampCategorie>& CategoriesEnseignant();
const std::vector<TypeViewImportExportChampCategorie>& CategoriesCours();
const std::vector<TypeViewImportExportChampCategorie>& CategoriesParent();
const std::vector<TypeViewImportExportChampCategorie>& CategoriesEtudiant();

// What the catalogue's conditions read, taken once when a view is created.
struct TContexteCatalogueZK {
  bool ModulesEtCursusActives = false;
  bool GestionParEleves = false;
  bool GestionDesStages = false;
  bool DroitAccesStages = false;
  TypePaysDistribution Pays = TypePaysDistribution::FRANCE;

  // From the planning base in use (none: every condition off), the user of the current order and the edition.
  static TContexteCatalogueZK Courant();
  bool StagesDisponibles() const { return GestionParEleves && GestionDesStages && DroitAccesStages; }
};

class TViewExportBaseZK : public TViewExportBaseAutomatique {
  KORVO_CLASSE(TViewExportBaseZK, TViewExportBaseAutomatique)
 public:
  // The tables are declared at once with the current context.
  explicit TViewExportBaseZK(bool ASurModeAutomatique);
  TViewExportBaseZK(bool ASurModeAutomatique, const TContexteCatalogueZK& AContexte);

  bool SurModeAutomatique() const { return FSurModeAutomatique; }
  bool SurAffichageServices() const { return FSurAffichageServices; }
  void SetSurAffichageServices(bool AValeur) { FSurAffichageServices = AValeur; }
  bool SurRecapitulatifCours() const { return FSurRecapitulatifCours; }
  void SetSurRecapitulatifCours(bool AValeur) { FSurRecapitulatifCours = AValeur; }
  bool SurAbsences() const { return FSurAbsences; }
  void SetSurAbsences(bool AValeur) { FSurAbsences = AValeur; }
  // The options a table's key allows, also for a table the conditions left out; none for an unknown key.
  TypeEnsembleOptionsExport OptionsDeTable(const std::string& ANomRef) const;

  void DeclarerTables() override;
  void SetTableActive(int32_t APosition) override;
  uint32_t GetOptionsActivesTableCourante() const override;
  // The position of "Cours", whatever the context.
  int32_t ChoisirTableSelonContexte(const std::string& AIdOnglet, const std::string& AAffichage,
                                    bool AVersPressePapiers) const;
  // Every tuple, a correspondence named with the current table's label (null when no table is current).
  std::unique_ptr<TCorrespondanceExport> CreerCorrespondanceExportDepuisEcran();
  bool SetTableActivePourExportAutomatique(TypeExportAsciiAutomatique AType) override;
  void InitialiserCapValley(bool AActif) override;
  void RelireCapValley(bool AActif) override;

 private:
  void DeclarerOptions();
  void AjouterChampsCapValley();

  bool FSurModeAutomatique;
  bool FSurAffichageServices = false;
  bool FSurRecapitulatifCours = false;
  bool FSurAbsences = false;
  std::string FIdOngletCourant;
  std::string FAffichageCourant;
  TContexteCatalogueZK FContexte;
  std::map<std::string, TypeEnsembleOptionsExport> FViewOptions;
};

class TViewImportBaseZK : public TViewImportBaseAutomatique {
  KORVO_CLASSE(TViewImportBaseZK, TViewImportBaseAutomatique)
 public:
  explicit TViewImportBaseZK(bool ASurModeAutomatique);
  TViewImportBaseZK(bool ASurModeAutomatique, const TContexteCatalogueZK& AContexte);

  bool SurModeAutomatique() const { return FSurModeAutomatique; }
  TypeEnsembleOptionsImport OptionsDeTable(const std::string& ANomRef) const;

  void DeclarerTables() override;
  uint32_t GetOptionsActivesTableCourante() const override;
  // The position of "Enseignants", whatever the context.
  int32_t ChoisirTableSelonContexte(const std::string& AIdOnglet, const std::string& AAffichage) const;
  bool SetTableActivePourImportAutomatique(TypeImportAsciiAutomatique AType) override;

 private:
  bool FSurModeAutomatique;
  TContexteCatalogueZK FContexte;
  std::map<std::string, TypeEnsembleOptionsImport> FViewOptions;
};

// The export target settings with the product's export options.
class TViewExportCibleZK : public TViewExportCible {
  KORVO_CLASSE(TViewExportCibleZK, TViewExportCible)
 public:
  TViewExportCibleZK();

  TOptionsFormatExportZK& OptionsFormatZK() const { return *FOptionsFormat; }
  TOptionsFormatImportExport* OptionsFormat() const override { return FOptionsFormat.get(); }

  // The target of the chosen kind over the stream: a preview shows "»" for a tab separator and any kind but
  // delimited text as fixed-width text; an XML export writes lists one value per column.
  std::unique_ptr<TCibleExport> InitCibleExport(TStream& AStream, TViewImportExportTable& AViewTable,
                                                bool APreview) override;
  std::string GetExtensionCible() const override;
  std::string GetFiltreCible() const override;
  void InitialiserCapValley(bool AActif) override;
  void LireOptions(const TProprietes& AProprietes) override;
  void EcrireOptions(TProprietes& AProprietes) const override;

 private:
  std::unique_ptr<TOptionsFormatExportZK> FOptionsFormat;
};

// The import simulation with the product's import options and, for a real import of a text file, the log files
// ".log" (one sentence and the line for each failing line) and ".err" (the header lines, then each failing line's
// raw text) beside the imported file, created with mode 0600: they hold personal data.
class TViewImportSimulationZK : public TViewImportSimulation {
  KORVO_CLASSE(TViewImportSimulationZK, TViewImportSimulation)
 public:
  explicit TViewImportSimulationZK(TypeSourceImport ATypeSource);
  ~TViewImportSimulationZK() override;

  bool AvecFichierDeLog() const { return FAvecFichierDeLog; }
  void SetAvecFichierDeLog(bool AValeur) { FAvecFichierDeLog = AValeur; }
  TOptionsFormatImportZK* GetOptionsFormatZK() const { return dynamic_cast<TOptionsFormatImportZK*>(OptionsFormat()); }
  // The import whose counts the log handler raises (not owned), and the view of its fields for their labels.
  void SetImport(TImport* AImport, TViewImportExportTable* AViewTable);
  bool FichiersLogOuverts() const { return FLog != nullptr; }

  // The engine's source, then the two log files of a real text import. A log file that cannot be created
  // raises, with no log file left open.
  std::unique_ptr<TSourceImport> InitSourceImport(bool AEnSimulation) override;
  void CloreFichiersLog();
  void LireOptions(const TProprietes& AProprietes) override;
  void EcrireOptions(TProprietes& AProprietes) const override;
  // The handler of a real import: counts the failing lines and logs the field errors (codes 21, 31, 32); an error
  // of another class than the engine's field errors is raised again and stops the import.
  void HandlerErreurImportPourLog(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                  const std::vector<std::string>& AListeChamps, int32_t ANumeroTuple,
                                  EExceptionImportExport* AExcept);
  TypeHandlerImportExport HandlerLog();

 private:
  struct TFichierLog;
  std::string TexteLigneSource() const;
  void Ecrire(TFichierLog* AFichier, const std::string& ALigne);

  bool FAvecFichierDeLog = true;
  TImport* FImport = nullptr;
  TViewImportExportTable* FViewTableLog = nullptr;
  std::unique_ptr<TFichierLog> FLog;
  std::unique_ptr<TFichierLog> FErr;
};

// The catalogue of the automatic runs (automatic mode, current context), registered once.
void EnregistrerCatalogueImportExportZK();

}  // namespace korvo
