// The simulated import over the first rows of a source: every row and source column gets its raw value, a verdict
// and a French message; the view that collects them and keeps the settings of a text or clipboard source; the
// export target that fills an in-memory grid for the export preview.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "CommunProduits/ImportExport/ImportExportTxt.h"
#include "CommunProduits/ImportExport/ViewImportExport.h"

namespace korvo {

KORVO_RS(ImportSimulation, FiltreFichierTXT, "Fichier texte (*.txt) |*.txt|");
KORVO_RS(ImportSimulation, FiltreFichierCSV, "Fichier CSV (*.csv) |*.csv|");
KORVO_RS(ImportSimulation, FiltreAutreTexte, "Autre format texte |*.*|");
KORVO_RS(ImportSimulation, ImportErreurUnChampObligatoire, "Le champ obligatoire %s n'est pas spécifié");
KORVO_RS(ImportSimulation, ImportErreurPlusieursChampsObligatoires, "Les champs obligatoires %s ne sont pas spécifiés");
KORVO_RS(ImportSimulation, ChampObligatoireVide, "Le champ obligatoire \"%s\" est vide");
KORVO_RS(ImportSimulation, ImportErreurChampComposite, "Champ(s) complémentaire(s) \"%s\" manquant(s) ou vide(s)");
KORVO_RS(ImportSimulation, ImportErreurCorrespondance, "Problème de correspondance");
KORVO_RS(ImportSimulation, ImportErreurInconnue, "Erreur non répertoriée. La ligne sera ignorée");
KORVO_RS(ImportSimulation, ValeurTropLongue,
         "La valeur \"%s\" est trop longue (%d caractères pour %d caractères maximum)");
KORVO_RS(ImportSimulation, ValeurTropCourte,
         "La valeur \"%s\" n'est pas assez longue (%d caractères pour %d caractères minimum)");
KORVO_RS(ImportSimulation, HorsBorne,
         "La valeur \"%s\" est hors bornes.%sElle doit être supérieure ou égale à %s et inférieure ou égale à %s.");
KORVO_RS(ImportSimulation, StringVide, "Le champ est vide et sera remplacé par la valeur par défaut");
KORVO_RS(ImportSimulation, ChampEnumErreur, "La valeur doit appartenir à la liste de valeurs suivantes : %s %s");
KORVO_RS(ImportSimulation, ChampDureeErreur,
         "La valeur \"%s\" ne peut être convertie en durée.%sExemples corrects : 1%s15 ou 1%s25 pour 1 heure 15 "
         "minutes");
KORVO_RS(ImportSimulation, DureeMultiplesPasHoraire, "La durée doit être un multiple du pas horaire %s");
KORVO_RS(ImportSimulation, FormatDateIncorrect, "Le format de date est incorrect.%sExemple correct : %s");
KORVO_RS(ImportSimulation, FormatTimeIncorrect, "Le format d'heure est incorrect.%sExemple correct : %s");
KORVO_RS(ImportSimulation, FormatEntierIncorrect, "La valeur \"%s\" n'est pas un nombre entier valide.");
KORVO_RS(ImportSimulation, FormatDoubleIncorrect, "La valeur \"%s\" n'est pas un nombre réel valide.");
KORVO_RS(ImportSimulation, StringTrim,
         "Les espaces présents au début ou à la fin seront supprimés.%s\"%s\" devient \"%s\"");

struct TypeInfosVisualisationCellule {
  std::string Valeur;
  TypeSolutionErreurImportation Solution = TypeSolutionErreurImportation::SEI_OK;
  std::string StrMessage;
};

// One simulated row: cell 0 stands for the row, cell i + 1 for source column i. Positions out of range are ignored
// by the setters and give an empty cell.
class TInfosVisualisationLigne : public TObjet {
  KORVO_CLASSE(TInfosVisualisationLigne, TObjet)
 public:
  explicit TInfosVisualisationLigne(int32_t ANbColonnes = 0)
      : FTableau(static_cast<size_t>(ANbColonnes < 0 ? 1 : ANbColonnes + 1)) {}
  void SetInfosAt(int32_t APosition, TypeInfosVisualisationCellule ACellule);
  // Keeps the value.
  void UpdateInfosAt(int32_t APosition, TypeSolutionErreurImportation ASolution, std::string AMessage);
  TypeSolutionErreurImportation GetSolutionAt(int32_t APosition) const;
  std::string GetMessageAt(int32_t APosition) const;
  std::string GetValeurAt(int32_t APosition) const;
  int32_t GetNbColonnes() const { return static_cast<int32_t>(FTableau.size()) - 1; }

 private:
  bool Dedans(int32_t APosition) const { return APosition >= 0 && APosition < static_cast<int32_t>(FTableau.size()); }
  std::vector<TypeInfosVisualisationCellule> FTableau;
};

// The view of a simulation: the source settings, the rows' verdicts and the outcome of the correspondence check.
class TViewImportSimulation : public TObjet {
  KORVO_CLASSE(TViewImportSimulation, TObjet)
 public:
  explicit TViewImportSimulation(TypeSourceImport ATypeSource);

  TypeSourceImport FormatImport() const { return FTypeSource; }
  TViewImportSource* ViewSource() const { return FViewSource.get(); }
  TViewSourceImportTxt* ViewSourceTxt() const { return dynamic_cast<TViewSourceImportTxt*>(FViewSource.get()); }
  TOptionsFormatImportExport* OptionsFormat() const { return FOptionsFormat.get(); }
  void SetOptionsFormat(std::unique_ptr<TOptionsFormatImportExport> AOptions) { FOptionsFormat = std::move(AOptions); }
  // The stream of a text file (not owned) and its name.
  void SetFichier(TStream* AStream, std::string ANomFichier);
  const std::string& NomFichier() const { return FNomFichier; }
  void SetViewTable(TViewImportExportTable* AViewTable) { FViewTable = AViewTable; }
  TCorrespondanceImport* Correspondance() const { return FCorrespondance; }
  int32_t NombresChampsObligatoiresManquants() const { return FNbChampsObligatoiresManquants; }
  bool ErreursCorrespondance() const { return FErreursCorrespondance; }
  const std::string& MsgErreurCorrespondance() const { return FMsgErreurCorrespondance; }

  std::string GetExtensionSource() const;
  std::string GetFiltreSource() const;

  // The source of the chosen kind (the caller owns it; it also becomes the source view's Source); null without
  // a stream for a text file and for the other kinds. Raises EExceptionImportExport for the clipboard without one.
  virtual std::unique_ptr<TSourceImport> InitSourceImport(bool AEnSimulation);
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;
  virtual void LireOptionsTable(const TProprietes& /*AProprietes*/, const std::string& /*ANomRefTable*/) {}
  virtual void EcrireOptionsTable(TProprietes& /*AProprietes*/, const std::string& /*ANomRefTable*/) const {}
  virtual void HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                             EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                             const std::vector<std::string>& AListeChamps);
  virtual void HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObjet* ASender,
                                                 EExceptionImportExport* AExcept, int32_t ANumeroTuple,
                                                 const std::vector<std::string>& AListeChamps);
  // The two handlers as engine handlers.
  TypeHandlerImportExport HandlerSimulation();
  TypeHandlerImportExport HandlerCorrespondance();

  // Starts a simulation afresh over the real correspondence (not owned).
  void InitSimulation(TCorrespondanceImport* ACorrespondance);
  int32_t GetNbLignes() const { return static_cast<int32_t>(FListInfosVisualisation.size()); }
  int32_t GetNbColonnes() const;
  // ARow counts from 1. A row verdict other than SEI_OK hides the column's.
  void GetInfosChamp(const std::string& AChampSource, int32_t ARow, std::string& AValeur,
                     TypeSolutionErreurImportation& ASolution, std::string* APtrMessage) const;
  // ARow counts from 0; an empty column name designates the row itself.
  void SetInfosChamp(const std::string& AChampSource, int32_t ARow, TypeSolutionErreurImportation ASolution,
                     const std::string& AMessage);
  const std::vector<std::unique_ptr<TInfosVisualisationLigne>>& ListInfosVisualisation() const {
    return FListInfosVisualisation;
  }

  // For the simulated import: a new row for a tuple of the run (its position), the column order.
  int32_t AjouterLigne(int32_t ANbColonnes, int32_t ANumeroTuple);
  TInfosVisualisationLigne& Ligne(int32_t APosition) {
    return *FListInfosVisualisation[static_cast<size_t>(APosition)];
  }
  bool AOrdreInfos() const { return FOrdreInfos.has_value(); }
  void CreerOrdreInfos() { FOrdreInfos.emplace(); }
  void AjouterOrdreInfos(const std::string& AChampSource, int32_t AColonne) { (*FOrdreInfos)[AChampSource] = AColonne; }
  // The column number of a source column, -1 when unknown.
  int32_t ColonneDe(const std::string& AChampSource) const;

 protected:
  std::unique_ptr<TViewImportSource> FViewSource;

 private:
  // The row of a tuple of the run: the row made for it, else a new one.
  int32_t LigneDuTuple(int32_t ANumeroTuple);
  std::string LibelleChamp(const TChampImportExport* AChamp) const;
  void SignalerColonne(TObjet* ASender, int32_t ARow, TypeSolutionErreurImportation ASolution,
                       const std::string& AMessage);
  void TraiterException(EExceptionImportExport& AExcept, TObjet* ASender, int32_t ARow);

  TypeSourceImport FTypeSource;
  std::unique_ptr<TOptionsFormatImportExport> FOptionsFormat;
  TStream* FStream = nullptr;
  std::string FNomFichier;
  TCorrespondanceImport* FCorrespondance = nullptr;
  TViewImportExportTable* FViewTable = nullptr;
  std::vector<std::unique_ptr<TInfosVisualisationLigne>> FListInfosVisualisation;
  std::optional<std::map<std::string, int32_t>> FOrdreInfos;
  std::map<int32_t, int32_t> FLignesDesTuples;
  int32_t FNbChampsObligatoiresManquants = 0;
  bool FErreursCorrespondance = false;
  std::string FMsgErreurCorrespondance;
};

// The simulated import: every source column is first read as plain text, then converted into the real import's
// field; nothing is written.
class TImportSimulation : public TImport {
  KORVO_CLASSE(TImportSimulation, TImport)
 public:
  // Neither is owned; both outlive the simulation.
  TImportSimulation(TImport& AImportASimuler, TCorrespondanceImport& ACorrespondance, TViewImportSimulation& AView);

  void DeclarerChamps() override;
  void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                 TCorrespondanceImport& ACorresp) override;
  // Runs the import over the source with the simulation's correspondence; answers the rows read.
  int32_t LancerImportSimulation(TSourceImport& ASource, TViewImportSource* AViewSource,
                                 const TypeHandlerImportExport& AHandlerErreur);
  TCorrespondanceImport& CorrespondanceSimu() { return *FCorrespondanceSimu; }

 private:
  TImport& FImportASimuler;
  TCorrespondanceImport& FCorrespondance;
  std::unique_ptr<TCorrespondanceImport> FCorrespondanceSimu;
  TViewImportSimulation& FViewSimulation;
  TOptionsFormatImportExport* FOptions = nullptr;
  TViewImportSource* FViewSource = nullptr;
  std::vector<std::string> FColonnes;
};

// Runs a whole simulation: the correspondence check, then the simulated rows; the real import is marked as in
// simulation for the run only.
int32_t SimulerImport(TImport& AImport, TCorrespondanceImport& ACorrespondance, TSourceImport& ASource,
                      TViewImportSimulation& AView);

// An in-memory grid for the export preview: line 0 holds the fields' paths, the next lines the values.
class TCibleExportSimul : public TCibleExport {
  KORVO_CLASSE(TCibleExportSimul, TCibleExport)
 public:
  explicit TCibleExportSimul(TOptionsFormatImportExport* AOptionsFormat) : FOptionsFormat(AOptionsFormat) {}
  void InitialiserCible(TCorrespondanceExport& ACorresp) override;
  void ExporterTuple(TCorrespondanceExport& ACorresp) override;
  TOptionsFormatImportExport& GetOptionsFormat() override { return FOptionsFormat ? *FOptionsFormat : FOptionsPropres; }
  // Empty outside the grid.
  std::string GetValue(int32_t ALigne, int32_t AColonne) const;
  std::string GetNomColonne(int32_t AColonne) const;
  int32_t GetNombreLigne() const { return static_cast<int32_t>(FTableLignes.size()); }
  int32_t GetNombreColonne() const { return FTableLignes.empty() ? 0 : static_cast<int32_t>(FTableLignes[0].size()); }

 private:
  int32_t FNombreChamps = 0;
  std::vector<std::string> FNomColonne;
  std::vector<std::vector<std::string>> FTableLignes;
  TOptionsFormatImportExport* FOptionsFormat;
  TOptionsFormatImportExport FOptionsPropres;
};

}  // namespace korvo
