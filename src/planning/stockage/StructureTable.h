// The SQL description of a stored table for the SQL export: TStructureTable (its columns, index, primary key and
// foreign keys), the column kinds with their declarations and value texts, TDictionnaireStructureChamp (the
// columns by name) and TDictionnaireStructures (the descriptions already made, by memory-table class name).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// A column. Its current value is set when a row is filled; a column never set gives "NULL".
class TStructureChamp {
 public:
  TStructureChamp(std::string nom, bool nullInterdit) : FNom(std::move(nom)), FNullInterdit(nullInterdit) {}
  virtual ~TStructureChamp() = default;
  const std::string& GetNom() const { return FNom; }
  bool NullInterdit() const { return FNullInterdit; }
  void SetFormat(TypeFormatSpecifiqueSQL format) { FFormatSQL = format; }
  TypeFormatSpecifiqueSQL GetFormat() const { return FFormatSQL; }
  // The column's SQL type, followed by " NOT NULL" when nulls are refused.
  std::string GetDeclaration() const { return Type() + (FNullInterdit ? " NOT NULL" : ""); }
  // The SQL text of the current value.
  std::string GetValeur() const { return FRenseigne ? Texte() : "NULL"; }
  bool EstRenseigne() const { return FRenseigne; }
  // Back to no value (before the next row).
  void Effacer() { FRenseigne = false; }

 protected:
  virtual std::string Type() const = 0;
  virtual std::string Texte() const = 0;
  void Renseigner() { FRenseigne = true; }

 private:
  std::string FNom;
  bool FNullInterdit;
  TypeFormatSpecifiqueSQL FFormatSQL = FSSQL_Aucun;
  bool FRenseigne = false;
};

class TStructureChampChaine : public TStructureChamp {
 public:
  TStructureChampChaine(std::string nom, int32_t taille, bool nullInterdit = false)
      : TStructureChamp(std::move(nom), nullInterdit), FTaille(taille) {}
  int32_t Taille() const { return FTaille; }
  void SetValeur(std::string valeur) {
    FValeur = std::move(valeur);
    Renseigner();
  }
  const std::string& Valeur() const { return FValeur; }

 protected:
  std::string Type() const override;
  // Between single quotes, each quote doubled (for MySQL each backslash doubled first).
  std::string Texte() const override;

 private:
  int32_t FTaille;
  std::string FValeur;
};

class TStructureChampCardinal : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(uint32_t valeur) {
    FValeur = valeur;
    Renseigner();
  }
  uint32_t Valeur() const { return FValeur; }

 protected:
  std::string Type() const override;
  std::string Texte() const override { return std::to_string(FValeur); }
  uint32_t FValeur = 0;
};

// A column holding the identifier of a row of another table: "NULL" for 0.
class TStructureChampReference : public TStructureChampCardinal {
 public:
  using TStructureChampCardinal::TStructureChampCardinal;

 protected:
  std::string Texte() const override { return FValeur == 0 ? "NULL" : std::to_string(FValeur); }
};

class TStructureChampInteger : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(int32_t valeur) {
    FValeur = valeur;
    Renseigner();
  }
  int32_t Valeur() const { return FValeur; }

 protected:
  std::string Type() const override { return "INTEGER"; }
  std::string Texte() const override { return std::to_string(FValeur); }

 private:
  int32_t FValeur = 0;
};

class TStructureChampDouble : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(double valeur) {
    FValeur = valeur;
    Renseigner();
  }

 protected:
  std::string Type() const override { return "DOUBLE PRECISION"; }
  // At most 15 significant digits, a point as decimal separator, between single quotes.
  std::string Texte() const override;

 private:
  double FValeur = 0;
};

class TStructureChampDate : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(TDateTime valeur) {
    FValeur = valeur;
    Renseigner();
  }

 protected:
  std::string Type() const override;
  std::string Texte() const override;

 private:
  TDateTime FValeur;
};

// A Boolean as one of two texts ("oui" and "non" by default) in a text column of N characters (3 by default).
class TStructureChampBoolean : public TStructureChamp {
 public:
  TStructureChampBoolean(std::string nom, bool nullInterdit = false, int32_t taille = 3, std::string vrai = "oui",
                         std::string faux = "non")
      : TStructureChamp(std::move(nom), nullInterdit),
        FTaille(taille),
        FVrai(std::move(vrai)),
        FFaux(std::move(faux)) {}
  void SetValeur(bool valeur) {
    FValeur = valeur;
    Renseigner();
  }

 protected:
  std::string Type() const override { return "VARCHAR (" + std::to_string(FTaille) + ")"; }
  std::string Texte() const override { return "'" + (FValeur ? FVrai : FFaux) + "'"; }

 private:
  int32_t FTaille;
  std::string FVrai, FFaux;
  bool FValeur = false;
};

// A set of weeks: the weeks from 1 to 53, each on two digits, joined by ",".
class TStructureChampDomaine : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(const TypeDomaine& valeur) {
    FValeur = valeur;
    Renseigner();
  }

 protected:
  std::string Type() const override { return "VARCHAR (160)"; }
  std::string Texte() const override;

 private:
  TypeDomaine FValeur;
};

class TStructureChampIntegerDynArray : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(std::vector<int32_t> valeur) {
    FValeur = std::move(valeur);
    Renseigner();
  }

 protected:
  std::string Type() const override { return "VARCHAR (4000)"; }
  std::string Texte() const override;

 private:
  std::vector<int32_t> FValeur;
};

// A colour as its RGB value (a system colour, which has no palette here, by its low 24 bits).
class TStructureChampCouleur : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  void SetValeur(TColor valeur) {
    FValeur = valeur;
    Renseigner();
  }

 protected:
  std::string Type() const override { return "INTEGER"; }
  std::string Texte() const override { return std::to_string(static_cast<uint32_t>(FValeur) & 0xFFFFFFu); }

 private:
  TColor FValeur = 0;
};

// Index, primary key and foreign key: columns of the table they belong to (not owned).
class TStructureIndex {
 public:
  TStructureIndex(std::string nom, bool unique) : FNom(std::move(nom)), FUnique(unique) {}
  const std::string& GetNom() const { return FNom; }
  bool EstUnique() const { return FUnique; }
  void AjouterChamp(TStructureChamp* champ) { FChamps.push_back(champ); }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TStructureChamp* GetChamp(int32_t position) const { return FChamps.at(static_cast<size_t>(position)); }

 private:
  std::string FNom;
  bool FUnique;
  std::vector<TStructureChamp*> FChamps;
};

class TStructureContraintePK {
 public:
  explicit TStructureContraintePK(std::string nom) : FNom(std::move(nom)) {}
  const std::string& GetNom() const { return FNom; }
  void AjouterChamp(TStructureChamp* champ) { FChamps.push_back(champ); }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TStructureChamp* GetChamp(int32_t position) const { return FChamps.at(static_cast<size_t>(position)); }

 private:
  std::string FNom;
  std::vector<TStructureChamp*> FChamps;
};

class TStructureTable;

struct TStructureContrainteFK {
  std::string Nom;
  TStructureChamp* Champ = nullptr;          // the column of this table
  const TStructureTable* TableFK = nullptr;  // the referenced table's description
  TStructureChamp* ChampFK = nullptr;        // its referenced column
};

// The description of one table; owns its columns, index and keys.
class TStructureTable {
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL format = FSSQL_Aucun) : FFormatSQL(format) {}
  TStructureTable(const TStructureTable&) = delete;
  TStructureTable& operator=(const TStructureTable&) = delete;

  const std::string& GetNomTable() const { return FNomTable; }
  void SetNomTable(std::string nom) { FNomTable = std::move(nom); }
  TypeFormatSpecifiqueSQL GetFormat() const { return FFormatSQL; }

  // Takes the column (given the table's format) and answers it.
  template <class C>
  C* AjouterChamp(std::unique_ptr<C> champ) {
    C* brut = champ.get();
    brut->SetFormat(FFormatSQL);
    FChamps.push_back(std::move(champ));
    return brut;
  }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TStructureChamp* GetChampDepuisIndex(int32_t position) const {
    return FChamps.at(static_cast<size_t>(position)).get();
  }
  // Nil when no column has that name.
  TStructureChamp* GetChamp(std::string_view nom) const;

  TStructureIndex* AjouterIndex(std::string nom, bool unique, const std::vector<std::string_view>& champs);
  const std::vector<std::unique_ptr<TStructureIndex>>& Index() const { return FIndex; }
  void SetContraintePK(std::string nom, const std::vector<std::string_view>& champs);
  const TStructureContraintePK* GetContraintePK() const { return FContraintePK.get(); }
  // From a column of this table to a column of another description; ignored when either column is missing.
  void AjouterContrainteFK(std::string nom, std::string_view champ, const TStructureTable* tableFK,
                           std::string_view champFK = "IDENT");
  void AjouterContrainteAlterFK(std::string nom, std::string_view champ, const TStructureTable* tableFK,
                                std::string_view champFK = "IDENT");
  const std::vector<TStructureContrainteFK>& ContraintesFK() const { return FContraintesFK; }
  const std::vector<TStructureContrainteFK>& ContraintesAlterFK() const { return FContraintesAlterFK; }

 private:
  std::vector<TStructureChamp*> Champs(const std::vector<std::string_view>& noms) const;

  std::string FNomTable;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<std::unique_ptr<TStructureIndex>> FIndex;
  std::unique_ptr<TStructureContraintePK> FContraintePK;
  std::vector<TStructureContrainteFK> FContraintesFK;
  std::vector<TStructureContrainteFK> FContraintesAlterFK;
};

// The columns of a description by name (not owned), for filling one row.
class TDictionnaireStructureChamp {
 public:
  TDictionnaireStructureChamp() = default;
  // Every column of the table, each cleared.
  explicit TDictionnaireStructureChamp(const TStructureTable& table);
  void Add(TStructureChamp* champ) { FChamps[champ->GetNom()] = champ; }
  // Nil when absent.
  TStructureChamp* Get(std::string_view nom) const;
  // The column of that name and kind; nil when absent or of another kind.
  template <class C>
  C* Champ(std::string_view nom) const {
    return dynamic_cast<C*>(Get(nom));
  }
  size_t Nombre() const { return FChamps.size(); }

 private:
  std::map<std::string, TStructureChamp*, std::less<>> FChamps;
};

// The descriptions made so far, by the class name of their memory table (not owned).
using TDictionnaireStructures = std::map<std::string, const TStructureTable*, std::less<>>;

}  // namespace korvo
