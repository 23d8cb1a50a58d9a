// The import/export engine's model: format options, the field tree, correspondences, sources, targets, the import
// and export objects with their runs, the mandatory-field checks and the engine's errors.
// Threads: everything here belongs to the main thread (fields, correspondences, runs and the process-wide field
// format settings, which each run refills at its start).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Fichiers/IProgression.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

enum class TypeFormatImportExport : uint8_t { ieFormatString, ieFormatDelphi, ieFormatXML };
enum class TypeFormatExportListe : uint8_t { tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe };

// Format options of a run; a plain object created zeroed, which the products derive with their own defaults.
class TOptionsFormatImportExport : public TObjet {
  KORVO_CLASSE(TOptionsFormatImportExport, TObjet)
 public:
  TypeFormatImportExport TypeFormat = TypeFormatImportExport::ieFormatString;
  bool DureeEnDecimal = false;
  TypeFormatExportListe OptionListe = TypeFormatExportListe::tfelValeurUnique;
  char16_t SeparateurListe = 0;
  bool FermerApresAction = false;

  virtual void LireOptions(const TProprietes& /*AProps*/) {}
  virtual void EcrireOptions(TProprietes& /*AProps*/) const {}
};

// The field format settings: one process-wide set of separators read from a locale.
struct TParametresFormatChamps {
  std::string SeparateurDecimal = ",";
  std::string SeparateurMilliers = "\u202f";
  // Between the values of a multi-valued field: ";" where the decimal separator is a comma, "," elsewhere.
  std::string SeparateurListe = ";";
};
// The settings in force (filled from the user's locale on first use).
const TParametresFormatChamps& ParametresFormatChamps();
// Replaces the list separator of the settings in force until they are next refilled (a run's own separator).
void SetSeparateurListeChamps(std::string ASeparateur);

// The system's regional settings: those of the user's locale, read through ICU whatever the field format settings.
struct TParametresRegionaux {
  // Letters d, m and y ("dd" a day on two digits, "m" a month on one or two); the year always on four digits.
  std::string FormatDateCourt = "dd/mm/yyyy";
  std::string SeparateurDate = "/";
  std::string SeparateurHeure = ":";
  std::string SeparateurDecimal = ",";
  std::string SeparateurMilliers = "\u202f";
};
const TParametresRegionaux& ParametresRegionaux();

// The clock of the engine (today's date in messages, the century of two-digit years): Maintenant() unless a test
// has put another in its place; an empty function restores the system clock.
TDateTime MaintenantImportExport();
void SetHorlogeImportExport(std::function<TDateTime()> AHorloge);
// The user's locale, a setting of the data server (an ICU locale name, "fr_FR" by default); SetLocaleMode(1024)
// reads it. The C library's global locale is never read.
void SetLocaleUtilisateur(std::string ANomLocale);
std::string LocaleUtilisateur();

KORVO_EXCEPTION(EExceptionImportExport, Exception);

// Carries the text of a foreign exception raised for a source column or a field.
class EWrappeurExceptionChampImportExport : public EExceptionImportExport {
  KORVO_CLASSE(EWrappeurExceptionChampImportExport, EExceptionImportExport)
 public:
  EWrappeurExceptionChampImportExport() = default;
  EWrappeurExceptionChampImportExport(std::string AChampSource, std::string AMessage)
      : EExceptionImportExport(std::move(AMessage)), FChampSource(std::move(AChampSource)) {}
  const std::string& ChampSource() const { return FChampSource; }

 private:
  std::string FChampSource;
};

KORVO_RS(ImportExport, ChampExportVide, "*DEBUG* Champ d'export vide : \"%s\"");

class EChampExportVide : public EExceptionImportExport {
  KORVO_CLASSE(EChampExportVide, EExceptionImportExport)
 public:
  EChampExportVide() = default;
  explicit EChampExportVide(std::string AChampSource);
  const std::string& ChampSource() const { return FChampSource; }

 private:
  std::string FChampSource;
};

class TChampImportExport;
class TCorrespondanceImportExport;
using TListeChampsImportExport = std::vector<TChampImportExport*>;

// Codes received by the error handler.
using TypeCodeValidationImportExport = int32_t;
inline constexpr TypeCodeValidationImportExport CVIE_ValeurObligatoireManquante = 1;
inline constexpr TypeCodeValidationImportExport CVIE_FrereObligatoireManquant = 2;
inline constexpr TypeCodeValidationImportExport CVIE_ObligatoireDeGroupeVide = 3;
inline constexpr TypeCodeValidationImportExport CVIE_CorrespondanceIncomplete = 11;
inline constexpr TypeCodeValidationImportExport CVIE_ErreurLectureTuple = 21;
inline constexpr TypeCodeValidationImportExport CVIE_ErreurEcritureTuple = 22;
inline constexpr TypeCodeValidationImportExport CVIE_ValeursObligatoiresTuple = 31;
inline constexpr TypeCodeValidationImportExport CVIE_TupleRefuse = 32;

// The error handler; "given" means the function is set.
using TypeHandlerImportExport =
    std::function<void(TypeCodeValidationImportExport ACode, TObjet* ASender, EExceptionImportExport* AExcept,
                       int32_t ANumeroTuple, const std::vector<std::string>& AListeChamps)>;

class TIterateurSousChamps {
 public:
  explicit TIterateurSousChamps(TListeChampsImportExport ASousChamps) : FSousChamps(std::move(ASousChamps)) {}
  // Advances depth first to the next leaf, entering every composite.
  bool MoveNext();
  TChampImportExport* Current() const;

 private:
  TListeChampsImportExport FSousChamps;
  std::unique_ptr<TIterateurSousChamps> FIterComposite;
  int32_t FIdxCourant = -1;
};

// A node of the field tree. A composite owns its sub-fields.
class TChampImportExport : public TObjet {
  KORVO_CLASSE(TChampImportExport, TObjet)
 public:
  TChampImportExport() = default;
  TChampImportExport(std::string ANom, bool AObligatoire) : FNom(std::move(ANom)), FEstObligatoire(AObligatoire) {}
  ~TChampImportExport() override;
  TChampImportExport(const TChampImportExport&) = delete;
  TChampImportExport& operator=(const TChampImportExport&) = delete;

  // A composite named ANom whose sub-fields are the given fields (taken over), in order.
  static std::unique_ptr<TChampImportExport> CreateComposite(std::string ANom, bool AObligatoire,
                                                             std::vector<std::unique_ptr<TChampImportExport>> ASous);

  // The same for a composite of any field class T, built from AArgs.
  template <class T, class... A>
  static std::unique_ptr<T> CreerComposite(std::vector<std::unique_ptr<TChampImportExport>> ASous, A&&... AArgs) {
    auto composite = std::make_unique<T>(std::forward<A>(AArgs)...);
    composite->AdopterSousChamps(std::move(ASous));
    return composite;
  }
  // Appends the given fields (taken over) as sub-fields, in order.
  void AdopterSousChamps(std::vector<std::unique_ptr<TChampImportExport>> ASous);

  const std::string& Nom() const { return FNom; }
  TChampImportExport* PereComposite() const { return FPereComposite; }
  bool EstObligatoire() const { return FEstObligatoire; }
  void SetEstObligatoire(bool AValeur) { FEstObligatoire = AValeur; }

  virtual bool ValeurEstRenseignee() const { return true; }
  virtual void Initialiser(const TOptionsFormatImportExport& AFormat);
  virtual void InitialiserValeur();
  virtual bool AutoriseAssociationMultiple() const { return false; }
  virtual bool EstCompositeRemplacable() const { return false; }

  std::string GetPath() const;
  int32_t GetNbChamps() const;
  bool EstComposite() const { return !FSousChamps.empty(); }
  bool AUnFilsDirectObligatoire() const;
  // The field itself for an empty text; else the "~"-separated names looked up level by level, without case.
  TChampImportExport* GetSousChamp(std::string_view ASousNoms) const;
  // A field without parent is appended and taken over. A field that has a parent is not moved: its parent is added
  // instead (going up) unless a sub-field of the parent's exact name is already there. Answers the field taken over,
  // null when none was (the caller then keeps ownership of what it passed).
  TChampImportExport* AddSousChamp(TChampImportExport* ASousChamp);
  TChampImportExport* AddSousChamp(std::unique_ptr<TChampImportExport> ASousChamp);
  void DeleteTousLesSousChamps();
  // Empties the array without freeing: the former sub-fields, now parentless, go to the caller.
  std::vector<std::unique_ptr<TChampImportExport>> DetacherSousChamp();
  const TListeChampsImportExport& GetListeSousChamps() const { return FSousChamps; }
  TIterateurSousChamps GetIterateur() const { return TIterateurSousChamps(FSousChamps); }

  // Mandatory-field rules.
  bool EstStrictementObligatoire() const;
  bool ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur);
  bool ValeursRequisesRenseignees(std::vector<std::string>& AListe) const;
  bool VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple);
  using TypePredicatChamp = std::function<bool(TChampImportExport*)>;
  // The obligation check of this field with a presence predicate; reports code 1 to the handler when given.
  bool VerifierObligations(const TypePredicatChamp& APredicat, const TypeHandlerImportExport& AHandlerErreur);

  // Refills the field format settings from a locale; 1024 is the user's locale.
  static void SetLocaleMode(uint32_t ALCID);

 private:
  std::string FNom;
  TChampImportExport* FPereComposite = nullptr;
  bool FEstObligatoire = false;
  TListeChampsImportExport FSousChamps;  // owned
};

class TChampImport : public TChampImportExport {
  KORVO_CLASSE(TChampImport, TChampImportExport)
 public:
  TChampImport() = default;
  TChampImport(std::string ANom, bool AObligatoire) : TChampImportExport(std::move(ANom), AObligatoire) {}
  // Converts and checks a source value (a text in ieFormatString).
  virtual void SetFrom(const std::string& /*AVal*/, TypeFormatImportExport /*AFormat*/, bool /*AAutoCorrection*/) {}
  virtual std::string StrValeur() const { return {}; }
};

class TChampExport : public TChampImportExport {
  KORVO_CLASSE(TChampExport, TChampImportExport)
 public:
  TChampExport() = default;
  TChampExport(std::string ANom, std::string ANomColonne, bool AObligatoire)
      : TChampImportExport(std::move(ANom), AObligatoire), FNomColonne(std::move(ANomColonne)) {}
  // The value for output; outside ieFormatString the output stays untouched.
  virtual void GetAs(std::string& /*AVal*/, TypeFormatImportExport /*AFormat*/) {}
  virtual std::string GetNomColonne() const { return FNomColonne; }

 private:
  std::string FNomColonne;
};

// A property's name is a path whose steps the full stop separates: a column name keeps its full stops as "%2E" (and
// its "%" as "%25") so that it stays one property; NomDePropriete gives the column name back.
std::string NomPropriete(const std::string& ANom);
std::string NomDePropriete(const std::string& ANom);

// Names (columns, or fields' names or paths) with an associated field or none. Does not own the fields.
class TCorrespondanceImportExport : public TObjet {
  KORVO_CLASSE(TCorrespondanceImportExport, TObjet)
 public:
  struct TEntree {
    std::string Nom;
    TChampImportExport* Champ = nullptr;
  };
  void Vider() { FListe.clear(); }
  bool EstAssocie(const TChampImportExport* AChamp) const;
  bool ConcerneChamp(const TChampImportExport* AChamp) const;
  bool RequiertChamp(const TChampImportExport* AChamp) const;
  bool ChampEstManquant(const TChampImportExport* AChamp) const;
  void AssocierChampSource(const std::string& ANom, TChampImportExport* AChamp);
  // One string property per entry: the name (its "." and "%" written "%2E" and "%25"), and the field's name or "".
  void Sauvegarder(TProprietes& AProprietes) const;
  const std::vector<TEntree>& Liste() const { return FListe; }

 protected:
  // Position of the name, or -1.
  virtual int32_t Chercher(const std::string& ANom) const;
  // Adds a new name and answers its position.
  virtual int32_t AjouterNom(const std::string& ANom);
  std::vector<TEntree> FListe;
};

class TCorrespondanceImport : public TCorrespondanceImportExport {
  KORVO_CLASSE(TCorrespondanceImport, TCorrespondanceImportExport)
 public:
  explicit TCorrespondanceImport(bool AAutoCorrection = false) : FAutoCorrection(AAutoCorrection) {}
  bool AutoCorrection() const { return FAutoCorrection; }
  void SetAutoCorrection(bool AValeur) { FAutoCorrection = AValeur; }
  void Associer(const std::string& AChampSource, TChampImportExport* AChamp) {
    AssocierChampSource(AChampSource, AChamp);
  }
  TChampImport* GetAssocie(const std::string& AChampSource) const;
  TChampImport* GetAssocie(int32_t AIndex) const;
  std::string GetChampSource(int32_t AIndex) const;
  int32_t NbChampsSources() const { return static_cast<int32_t>(FListe.size()); }
  int32_t NbChampsAssocies() const;
  std::string ChampSourceOf(const TChampImportExport* AChamp) const;
  // Raises EListError when the new name is already present; nothing when the old one is unknown.
  void ChangerChampSource(const std::string& AOldChampSource, const std::string& ANewChampSource);
  // False when the column has no field; else the field's SetFrom. Foreign exceptions arrive wrapped.
  bool NotifierDonneeImport(const std::string& AChampSource, TypeFormatImportExport AFormat, const std::string& AData);
  // Where a name was found last, for a caller that gives the same names tuple after tuple.
  struct TRepere {
    int32_t Indice = -1;
    TChampImportExport* Champ = nullptr;  // with its class: another field at the same address is seen
    TClasse Classe = nullptr;
    TChampImport* Import = nullptr;
  };
  // The same; a name still at the position ARepere holds is not searched for again (the names are unique).
  bool NotifierDonneeImport(const std::string& AChampSource, TypeFormatImportExport AFormat, const std::string& AData,
                            TRepere& ARepere);

 protected:
  // Sorted without regard to case.
  int32_t Chercher(const std::string& ANom) const override;
  int32_t AjouterNom(const std::string& ANom) override;

 private:
  // Position of the name or of its insertion point (negative: -(point + 1)).
  int32_t Position(const std::string& ANom) const;
  bool FAutoCorrection;
};

class TCorrespondanceExport : public TCorrespondanceImportExport {
  KORVO_CLASSE(TCorrespondanceExport, TCorrespondanceImportExport)
 public:
  explicit TCorrespondanceExport(std::string ANomRacine = {}) : FNomRacine(std::move(ANomRacine)) {}
  const std::string& NomRacine() const { return FNomRacine; }
  void AjouterChampAExporter(TChampExport* AChamp);
  void SupprimerChampAExporter(TChampExport* AChamp);
  int32_t NbChampsExport() const { return static_cast<int32_t>(FListe.size()); }
  void InitialiserArbre(const TOptionsFormatImportExport& AFormat);
  void InitialiserParcoursArbre() { FIdxSousChamp = 0; }
  bool GetNextNomColonne(TChampExport*& AChamp, std::string& ANomColonne);
  bool GetNextDonneeExport(TypeFormatImportExport AFormat, TChampExport*& AChamp, std::string& AData);
  void FinaliserParcoursArbre() {}

 private:
  // The entry's field as an export field; the cast is kept while the entry holds the same field.
  TChampExport* ChampExport(size_t AIndex);

  std::string FNomRacine;
  int32_t FIdxSousChamp = 0;
  struct TChampConnu {
    TChampImportExport* Champ = nullptr;
    TClasse Classe = nullptr;
    TChampExport* Export = nullptr;
  };
  std::vector<TChampConnu> FChampsExport;
};

class TSourceImport : public TObjet {
  KORVO_CLASSE(TSourceImport, TObjet)
 public:
  TSourceImport() = default;
  IProgression* Progression() const { return FProgression.get(); }
  void SetProgression(IProgression* AProgression) { FProgression = AProgression; }
  virtual void InitialiserSource() = 0;
  virtual bool ProchainTupleImport() = 0;
  virtual void ImporterTuple(TCorrespondanceImport& ACorresp) = 0;
  virtual void FinaliserSource() {}
  virtual void InitialiserCorrespondance(TCorrespondanceImport& ACorrespondance) = 0;
  virtual TOptionsFormatImportExport& GetOptionsFormat() { return FOptionsFormat; }
  virtual std::string GetChampSource(int32_t AIndex) const;
  virtual int32_t GetNbChampsSources() const { return static_cast<int32_t>(FChampSource.size()); }
  virtual std::vector<std::string> GetEntreeCourante() const = 0;
  virtual int32_t GetNumeroEntreeCourante() const = 0;
  const std::vector<std::string>& ChampsSource() const { return FChampSource; }

 protected:
  TRef<IProgression> FProgression;
  TOptionsFormatImportExport FOptionsFormat;
  std::vector<std::string> FChampSource;
};

class TCibleExport : public TObjet {
  KORVO_CLASSE(TCibleExport, TObjet)
 public:
  virtual void InitialiserCible(TCorrespondanceExport& ACorresp) = 0;
  virtual void ExporterTuple(TCorrespondanceExport& ACorresp) = 0;
  virtual void FinaliserCible() {}
  virtual TOptionsFormatImportExport& GetOptionsFormat() = 0;
};

// A table that can be imported or exported: its top-level fields (owned), declared by DeclarerChamps.
class TImportExport : public TObjet {
  KORVO_CLASSE(TImportExport, TObjet)
 public:
  TImportExport() = default;
  ~TImportExport() override;
  TImportExport(const TImportExport&) = delete;
  TImportExport& operator=(const TImportExport&) = delete;

  // Empties the field list and declares the fields (a virtual call: made after construction).
  void Construire();
  bool AvecOrdreDesChampsIndifferent() const { return FAvecOrdreDesChampsIndifferent; }

  virtual void DeclarerChamps() = 0;
  virtual bool ValiderCorrespondance(TCorrespondanceImportExport& ACorresp,
                                     const TypeHandlerImportExport& AHandlerErreur);

  // Appends a top-level field (taken over) unless it is there already; answers its index.
  int32_t AjouterChamp(TChampImportExport* AChamp);
  int32_t AjouterChamp(std::unique_ptr<TChampImportExport> AChamp) { return AjouterChamp(AChamp.release()); }
  int32_t GetNbChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TChampImportExport* GetChamp(int32_t N) const;
  int32_t GetNbChampsEtSousChamps() const;
  TChampImportExport* ChercherChampParNomRef(std::string_view ANom) const;
  std::string GetPathChampParNomRef(std::string_view ANom) const;
  TChampImportExport* ChercherChampParPath(std::string_view APath) const;
  void InitialiserChamps();
  void ChargerCorrespondance(TCorrespondanceImportExport& ACorresp, const TProprietes& AProprietes) const;

 protected:
  TListeChampsImportExport FChamps;  // owned
  bool FAvecOrdreDesChampsIndifferent = true;
  // TExport::GetChamp's casts by position, emptied whenever the fields change.
  mutable std::vector<TChampExport*> FChampsExport;
  mutable bool FChampsExportLus = false;
};

class TImport : public TImportExport {
  KORVO_CLASSE(TImport, TImportExport)
 public:
  bool EnSimulation() const { return FEnSimulation; }
  void SetEnSimulation(bool AValeur) { FEnSimulation = AValeur; }
  int32_t NbLigneIgnoree() const { return FNbLigneIgnoree; }
  void SetNbLigneIgnoree(int32_t AValeur) { FNbLigneIgnoree = AValeur; }

  virtual void AvantTuple(int32_t /*ANumeroTuple*/, TSourceImport& /*ASource*/, TCorrespondanceImport& /*ACorresp*/) {}
  virtual void FinaliserImport() {}
  virtual void ValiderEtTransfererImport(const TypeHandlerImportExport& AHandlerErreur,
                                         TCorrespondanceImport& ACorresp) = 0;
  virtual void InitialiserImport(TCorrespondanceImport& ACorresp) = 0;
  virtual bool ValiderTuple(int32_t /*ANumeroLigne*/, TCorrespondanceImport& /*ACorresp*/,
                            const TypeHandlerImportExport& /*AHandlerErreur*/) {
    return true;
  }
  virtual void PreparerImport(TOptionsFormatImportExport& /*AOptions*/) {}

  bool ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumeroTuple);
  // Refills the field format settings from the user's locale, then runs; answers the number of tuples accepted.
  int32_t LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur);
  TChampImport* GetChampParPath(std::string_view APath) const;

 protected:
  bool FEnSimulation = false;
  int32_t FNbLigneIgnoree = 0;
};

class TExport : public TImportExport {
  KORVO_CLASSE(TExport, TImportExport)
 public:
  int32_t NombreTuple() const { return FNombreTuple; }
  void SetNombreTuple(int32_t AValeur) { FNombreTuple = AValeur; }

  virtual void InitialiserExport(TCibleExport& ACible) = 0;
  virtual void FinaliserExport() {}
  virtual bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp) = 0;
  virtual std::vector<std::string> ChampsANePasSelectionnerAutomatiquement() const { return {}; }

  // Refills the field format settings from the user's locale, then runs; answers the number of tuples written.
  int32_t LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorresp,
                       const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression);
  TChampExport* GetChampParPath(std::string_view APath) const;
  TChampExport* GetChampParNomRef(std::string_view ANom) const;
  TChampExport* GetChamp(int32_t N) const;

 protected:
  int32_t FCptData = 0;
  TRef<IProgression> FProgression;
  int32_t FNombreTuple = 0;
};

}  // namespace korvo
