// The field kinds whose values are dates or several values: dates, lists of strings and of dates, the families of a
// resource ("<family> sub-family") and rooms with their room group; the date texts of the system's short date format.
// Threads: main thread only, like the rest of the engine.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/ImportExport/ChampsImportExport.h"
#include "Librairies/Conteneurs/Listes.h"

namespace korvo {

KORVO_RS(ChampsDatesListesFamilles, FormatDateIncorrect, "Le format de date est incorrect.%sExemple correct : %s");
KORVO_RS(ChampsDatesListesFamilles, FormatDateEnListeIncorrect, "Le format de date \"%s\" est incorrect");

// A date of the system's short date format, also written without separators in 6 or 8 digits (day, month and a
// year of 2 or 4 digits, or the year first when the format begins with it). The whole text must be used.
bool TexteEnDate(const std::string& ATexte, TDateTime& ADate);
// The date in the system's short date format.
std::string DateEnTexte(TDateTime ADate);

// "<family> sub-family" gives both parts trimmed (the part after ">" 255 characters at most); any other text gives
// the trimmed text as the sub-family and an empty family.
void DecomposerFamille(const std::string& AValeur, std::string& AFamille, std::string& ASousFamille);
// The same split into a room group and a room.
void DecomposerSalle(const std::string& AValeur, std::string& AGroupe, std::string& ASalle);

// ---- Dates (days since 30 December 1899; a bound of -1.0 means none)

class TChampImportDate : public TChampImport {
  KORVO_CLASSE(TChampImportDate, TChampImport)
 public:
  TChampImportDate() = default;
  TChampImportDate(std::string ANom, bool AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  double Val() const { return FVal; }
  void SetVal(double AVal) { FVal = AVal; }
  void SetValDefaut(double AVal) { FValDefaut = AVal; }
  void SetValMin(double AVal) { FValMin = AVal; }
  void SetValMax(double AVal) { FValMax = AVal; }

  bool ValeurEstRenseignee() const override { return FVal > 0 && FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  std::string StrValeur() const override { return DateEnTexte(TDateTime(FVal)); }
  virtual bool LaValeurEstChangee(double& AOldValue, bool ASSIOldVide) const;

 private:
  double FVal = 0;
  double FValDefaut = 0;
  double FValMin = -1.0;
  double FValMax = -1.0;
};

class TChampExportDate : public TChampExport {
  KORVO_CLASSE(TChampExportDate, TChampExport)
 public:
  using TChampExport::TChampExport;
  double Val() const { return FVal; }
  void SetVal(double AVal) { FVal = AVal; }
  void SetValDefaut(double AVal) { FValDefaut = AVal; }
  bool ValeurEstRenseignee() const override { return FVal > 0; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  // The short date format; empty for a date of 0 or less.
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  double FVal = 0;
  double FValDefaut = 0;
};

// ---- Lists

// The values of a text cut at the list separator, and only there; a value beginning with a double quote runs to the
// closing quote (two quotes stand for one) and may hold the separator.
std::vector<std::string> DecouperListe(const std::string& ATexte, const std::string& ASeparateur);
// The values joined by the separator, those holding it or a double quote written between double quotes.
std::string JoindreListe(const std::vector<std::string>& AValeurs, const std::string& ASeparateur);

class TChampImportListe : public TChampImport {
  KORVO_CLASSE(TChampImportListe, TChampImport)
 public:
  TChampImportListe() = default;
  TChampImportListe(std::string ANom, bool AObligatoire) : TChampImport(std::move(ANom), AObligatoire) {}
  TChampImportListe(std::string ANom, bool AObligatoire, int32_t ALgMax)
      : TChampImport(std::move(ANom), AObligatoire), FTailleMax(ALgMax) {}
  // 0: no maximum length (in UTF-16 code units) of each value.
  void SetTailleMax(int32_t AValeur) { FTailleMax = AValeur; }
  // True (the default): empty values are kept.
  void SetAvecBlancAutorise(bool AValeur) { FAvecBlancAutorise = AValeur; }
  int32_t NbValeurs() const { return static_cast<int32_t>(FVal.size()); }
  const std::vector<std::string>& Valeurs() const { return FVal; }
  // The trimmed value, empty out of range.
  std::string GetValeur(int32_t AIndex) const;

  bool ValeurEstRenseignee() const override { return !FVal.empty(); }
  void InitialiserValeur() override;
  // Cuts the text at the field format settings' list separator; a value too long is cut with auto-correction, and
  // otherwise stays and is reported (EExceptionImportStatut, the values kept).
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;
  // The values as delimited text with the separator of the last SetFrom (a comma before any).
  std::string StrValeur() const override { return JoindreListe(FVal, FSeparateur); }

 protected:
  std::vector<std::string> FVal;

 private:
  int32_t FTailleMax = 0;
  bool FAvecBlancAutorise = true;
  std::string FSeparateur = ",";
};

class TChampImportListeDate : public TChampImportListe {
  KORVO_CLASSE(TChampImportListeDate, TChampImportListe)
 public:
  using TChampImportListe::TChampImportListe;
  void SetValMin(double AVal) { FValMin = AVal; }
  void SetValMax(double AVal) { FValMax = AVal; }
  // The value at a position read as a date (the compact forms too); 0 when empty, unreadable or out of range.
  double GetValeur(int32_t AIndex) const;
  // The list rules, then each non-empty value read as a date: out of bounds it becomes the bound with
  // auto-correction, unreadable it becomes empty; without auto-correction every fault is reported at once.
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;

 private:
  double FValMin = -1.0;
  double FValMax = -1.0;
};

class TChampExportListe : public TChampExport {
  KORVO_CLASSE(TChampExportListe, TChampExport)
 public:
  using TChampExport::TChampExport;
  const std::vector<std::string>& Val() const { return FVal; }
  void SetVal(std::vector<std::string> AVal) { FVal = std::move(AVal); }
  // One more value at the end.
  void AjouterVal(std::string AVal) { FVal.push_back(std::move(AVal)); }
  void SetCurrentIndex(int32_t AIndex) { FCurrentIndex = AIndex; }
  int32_t NombreDeValeurs() const { return static_cast<int32_t>(FVal.size()); }

  // Keeps the layout of the run's format.
  void Initialiser(const TOptionsFormatImportExport& AFormat) override;
  void InitialiserValeur() override { FVal.clear(); }
  // One value per call (at CurrentIndex, which then advances) in the single-value and one-per-line layouts; all
  // values joined by the list separator and a blank in the others.
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 protected:
  void GetAsSelon(std::string& AVal, TypeFormatImportExport AFormat, TypeFormatExportListe ADisposition);
  TypeFormatExportListe Disposition() const { return FDisposition; }
  std::vector<std::string> FVal;
  int32_t FCurrentIndex = -1;

 private:
  TypeFormatExportListe FDisposition = TypeFormatExportListe::tfelValeurUnique;
};

// All values joined, whatever the layout.
class TChampExportListeSimple : public TChampExportListe {
  KORVO_CLASSE(TChampExportListeSimple, TChampExportListe)
 public:
  using TChampExportListe::TChampExportListe;
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;
};

// One value per line when AvecUneValeurParLigne, otherwise all values joined, whatever the run's layout.
class TChampExportListeComplexe : public TChampExportListe {
  KORVO_CLASSE(TChampExportListeComplexe, TChampExportListe)
 public:
  using TChampExportListe::TChampExportListe;
  bool AvecUneValeurParLigne() const { return FAvecUneValeurParLigne; }
  void SetAvecUneValeurParLigne(bool AValeur) { FAvecUneValeurParLigne = AValeur; }
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

 private:
  bool FAvecUneValeurParLigne = false;
};

// ---- Families

// The families of a resource on import. Several columns mapped to the field each become a sub-field named after the
// column; the catalogue gives each value to the resource (AssocierValeurFamille).
class TChampImportFamille : public TChampImportListe {
  KORVO_CLASSE(TChampImportFamille, TChampImportListe)
 public:
  TChampImportFamille() = default;
  TChampImportFamille(std::string ANom, bool AObligatoire) : TChampImportListe(std::move(ANom), AObligatoire) {}
  int32_t NbCreationFamille() const { return FNbCreationFamille; }
  int32_t NbCreationSousFamille() const { return FNbCreationSousFamille; }
  // The name of the field or sub-field whose values are being given.
  const std::string& NomSousChamp() const { return FNomSousChamp; }

  bool AutoriseAssociationMultiple() const override { return true; }
  bool ValeurEstRenseignee() const override { return !FVal.empty() || EstComposite(); }
  // At the start of an import: counters to 0, the sub-fields rebuilt from the columns mapped to this field.
  void InitialiserImport(TCorrespondanceImport& ACorresp);
  // Gives every trimmed value (of the field, or of each sub-field) to the resource.
  void CreerEtAssocierFamilles(uint32_t ARessource);
  // Finds or creates the family and sub-family named by one value and gives it to the resource.
  virtual void AssocierValeurFamille(const std::string& AValeur, uint32_t ARessource) = 0;

 protected:
  int32_t FNbCreationFamille = 0;
  int32_t FNbCreationSousFamille = 0;

 private:
  std::string FNomSousChamp;
};

// The families of a resource on export: one column per family in the one-per-column layout, one line per family
// that has values in the one-per-line layout.
class TChampExportFamille : public TChampExportListe {
  KORVO_CLASSE(TChampExportFamille, TChampExportListe)
 public:
  TChampExportFamille(std::string ANom, std::string AColonne, bool AToutesLesFamilles)
      : TChampExportListe(std::move(ANom), std::move(AColonne), false), FQueRenseignees(!AToutesLesFamilles) {}
  void SetQueLesFamillesRenseignees(bool AValeur) { FQueRenseignees = AValeur; }
  int32_t NombreFamilles() const { return FNombreFamilles; }
  int32_t CurrentFamille() const { return FCurrentFamille; }
  // Selects a family among those that have values; out of range, the first.
  void SetCurrentFamille(int32_t AFamille);
  // How many families have values (one-per-line layout).
  int32_t GetNombreLignes() const { return static_cast<int32_t>(FNbValeursParFamille.size()); }

  bool EstCompositeRemplacable() const override { return true; }
  void Initialiser(const TOptionsFormatImportExport& AFormat) override;
  void GetAs(std::string& AVal, TypeFormatImportExport AFormat) override;

  // The titles of the families, one per column in the one-per-column layout.
  virtual std::vector<std::string> InitialiserSousChamps(const TOptionsFormatImportExport& AFormat) = 0;
  virtual int32_t InitialiserNombreFamille() = 0;
  // The values of the family of rank ARang (from 1) for a resource.
  virtual std::vector<std::string> GetValeurParRang(uint32_t ANumRessource, int32_t ARang) = 0;
  // Fills the values of a resource (none for resource 0).
  virtual void SetValeur(const TOptionsFormatImportExport& AFormat, uint32_t ANumRessource, int32_t ARang);

 private:
  bool FQueRenseignees;
  int32_t FNombreFamilles = 0;
  std::vector<uint32_t> FNbValeursParFamille;
  int32_t FCurrentFamille = 0;
};

// ---- Rooms

class TChampImportSalle : public TChampImportString {
  KORVO_CLASSE(TChampImportSalle, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  const std::string& Groupe() const { return FGroupe; }
  const std::string& Salle() const { return FSalle; }
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;

 private:
  std::string FGroupe;
  std::string FSalle;
};

class TChampImportSalles : public TChampImportListe {
  KORVO_CLASSE(TChampImportSalles, TChampImportListe)
 public:
  using TChampImportListe::TChampImportListe;
  // The trimmed entry, empty out of range.
  std::string GetGroupe(int32_t AIndex) const;
  std::string GetSalle(int32_t AIndex) const;
  void InitialiserValeur() override;
  // The list rules, then each value split; the split is made even when the list rules report a fault.
  void SetFrom(const std::string& AVal, TypeFormatImportExport AFormat, bool AAutoCorrection) override;

 private:
  TypeListeString FGroupe;
  TypeListeString FSalle;
};

}  // namespace korvo
