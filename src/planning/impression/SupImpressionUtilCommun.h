// TRenduCoursZK: what a course cell or a calendar event shows (which items, how each is written, in which order),
// saved in and read from a property tree; TOrdresNodeTreeControlZK: an order table saved as ".Elt_i" entries, read
// all or nothing; TCleUnique: the unique-key texts of resources, students, subjects and partitions on the planning
// base in use; TConvertGenreImp: a print kind as a resource genre. Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/OrdresNodeTreeControl.h"
#include "planning/impression/ImpressionOptionsGrille.h"
#include "planning/schema/Type_ImportExportAutomatique.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/Type_HttpContenuCours.h"

namespace korvo {

class TBaseXiZK;
class TProprietes;
class TRequetesZK;

// The base's query objects; raises when the base was built without them.
TRequetesZK& RequetesImpression(TBaseXiZK& ABase);

// A one-byte set over an enumeration E of at most 8 values (bit i: value i).
template <class E>
class TypeEnsembleRendu {
 public:
  constexpr TypeEnsembleRendu() = default;
  constexpr TypeEnsembleRendu(std::initializer_list<E> AElements) {
    for (E e : AElements) FBits = static_cast<uint8_t>(FBits | Bit(e));
  }
  constexpr bool Contient(E AElement) const { return (FBits & Bit(AElement)) != 0; }
  constexpr void Mettre(E AElement, bool AValeur) {
    FBits = static_cast<uint8_t>(AValeur ? (FBits | Bit(AElement)) : (FBits & ~Bit(AElement)));
  }
  constexpr bool EstVide() const { return FBits == 0; }
  constexpr uint8_t Bits() const { return FBits; }
  static constexpr TypeEnsembleRendu DepuisBits(uint8_t ABits) {
    TypeEnsembleRendu e;
    e.FBits = ABits;
    return e;
  }
  friend constexpr bool operator==(TypeEnsembleRendu, TypeEnsembleRendu) = default;

 private:
  static constexpr uint8_t Bit(E AElement) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(AElement)); }
  uint8_t FBits = 0;
};

// The order table saved under a name: "<name>.Elt_<i>" for each position i.
class TOrdresNodeTreeControlZK : public TOrdresNodeTreeControl {
 public:
  using TOrdresNodeTreeControl::TOrdresNodeTreeControl;

  // Nothing when the name is absent, when its sub-tree does not hold as many properties as the table has entries,
  // or when one of the ".Elt_i" entries is missing: the order is taken whole or not at all. A value of another
  // type raises the property tree's type error.
  void LireProps(const TProprietes& AProprietes, const std::string& ANomProp);
  // Nothing for an empty table.
  void EcrireProps(TProprietes& AProprietes, const std::string& ANomProp) const;
};

class TRenduCoursZK : public TRenduCours {
 public:
  enum TypeEltRendu : uint8_t { impAffCode, impAffLibelle, impAffLibLong };
  enum TypeEltRenduSalle : uint8_t { impAffSalleCode, impAffSalleNom, impAffSalleLibLong, impAffSalleCapacite };
  enum TypeEltRenduProf : uint8_t {
    impAffProfCode,
    impAffProfNom,
    impAffProfPrenom,
    impAffProfCivilite,
    impAffProfNomMajuscule,
    impAffProfPrenomComplet,
    impAffProfInitialePrenom
  };
  enum TypeEltRenduSite : uint8_t { impAffSiteTous, impAffSiteTousSaufCeluiParDefaut };
  enum TypeEltRenduDateSeance : uint8_t { ImpAffDateSeancePeriodeAssociee, impAffDateSeancesDuServiceNET };
  enum TypeEltRenduMemo : uint8_t { impAffMemoPremiereLigne, impAffMemoToutesLesLignes };

  using TypeRenduMatiere = TypeEnsembleRendu<TypeEltRendu>;
  using TypeRenduDiplome = TypeEnsembleRendu<TypeEltRendu>;
  using TypeRenduGroupe = TypeEnsembleRendu<TypeEltRendu>;
  using TypeRenduTD = TypeEnsembleRendu<TypeEltRendu>;
  using TypeRenduOption = TypeEnsembleRendu<TypeEltRendu>;
  using TypeRenduSalle = TypeEnsembleRendu<TypeEltRenduSalle>;
  using TypeRenduProf = TypeEnsembleRendu<TypeEltRenduProf>;
  using TypeRenduSite = TypeEnsembleRendu<TypeEltRenduSite>;
  using TypeRenduDateSeance = TypeEnsembleRendu<TypeEltRenduDateSeance>;
  using TypeRenduMemo = TypeEnsembleRendu<TypeEltRenduMemo>;

  // The contents FOrdreContenu orders.
  enum TypeContenu : uint8_t {
    impContenuDateSeance,
    impContenuMatiere,
    impContenuEnseignant,
    impContenuRegroupement,
    impContenuDiplome,
    impContenuAutreDiplome,
    impContenuTD,
    impContenuAutreTD,
    impContenuOption,
    impContenuAutreOption,
    impContenuSalle,
    impContenuSite,
    impContenuTypologie,
    impContenuDuree,
    impContenuDureePonderee,
    impContenuPonderation,
    impContenuMemoLigne,
    impContenuMemo,
    impContenuEffectif,
    impContenuNumeroSeance,
    impContenuSalleDemandee
  };
  static constexpr int32_t NombreContenus = 21;
  // What TypeHttpContenuEnTypeContenu answers for a web content with no rendering content.
  static constexpr TypeContenu AucunContenu = static_cast<TypeContenu>(255);

  // The defaults: subject (bold), teachers, classes and rooms (italic) shown; the order 0..20.
  TRenduCoursZK();

  void MettreRenduMatiere(TypeEltRendu AElt, bool AVal) { FRenduMatiere.Mettre(AElt, AVal); }
  void MettreRenduProf(TypeEltRenduProf AElt, bool AVal) { FRenduProf.Mettre(AElt, AVal); }
  void MettreRenduDiplome(TypeEltRendu AElt, bool AVal) { FRenduDiplome.Mettre(AElt, AVal); }
  void MettreRenduGroupe(TypeEltRendu AElt, bool AVal) { FRenduGroupe.Mettre(AElt, AVal); }
  void MettreRenduTD(TypeEltRendu AElt, bool AVal) { FRenduTD.Mettre(AElt, AVal); }
  void MettreRenduOption(TypeEltRendu AElt, bool AVal) { FRenduOption.Mettre(AElt, AVal); }
  void MettreRenduSalle(TypeEltRenduSalle AElt, bool AVal) { FRenduSalle.Mettre(AElt, AVal); }
  void MettreRenduSite(TypeEltRenduSite AElt, bool AVal) { FRenduSite.Mettre(AElt, AVal); }
  void MettreRenduDateSeance(TypeEltRenduDateSeance AElt, bool AVal) { FRenduDateSeance.Mettre(AElt, AVal); }
  void MettreRenduMemo(TypeEltRenduMemo AElt, bool AVal) { FRenduMemo.Mettre(AElt, AVal); }
  void MettreRenduAutreDiplome(TypeEltRendu AElt, bool AVal) { FRenduAutreDiplome.Mettre(AElt, AVal); }
  void MettreRenduAutreTD(TypeEltRendu AElt, bool AVal) { FRenduAutreTD.Mettre(AElt, AVal); }
  void MettreRenduAutreOption(TypeEltRendu AElt, bool AVal) { FRenduAutreOption.Mettre(AElt, AVal); }
  void MettreRenduSalleDemandee(TypeEltRenduSalle AElt, bool AVal) { FRenduSalleDemandee.Mettre(AElt, AVal); }

  // Every item's "Actif" and set is read only where its path exists (the others keep their values); styles are
  // never read. A value of another type raises the property tree's type error.
  void LireProps(const TProprietes& AProprietes);
  void EcrireProps(TProprietes& AProprietes) const;

  static TypeContenu TypeHttpContenuEnTypeContenu(TypeHttpContenuCours ATypeHttp);

  // Not saved.
  bool FInsertSessions = false;
  // Owned; the choice tree binds its title nodes to it.
  std::unique_ptr<TOrdresNodeTreeControlZK> FOrdreContenu;
  TypeRenduInfoCours FMatiere;
  TypeRenduInfoCours FEnseignant;
  TypeRenduInfoCours FRegroupement;
  TypeRenduInfoCours FDiplome;
  TypeRenduInfoCours FTD;
  TypeRenduInfoCours FOption;
  TypeRenduInfoCours FSalle;
  TypeRenduInfoCours FSite;
  TypeRenduInfoCours FDateSeance;
  TypeRenduInfoCours FNumeroSeance;
  TypeRenduInfoCours FTypologie;
  TypeRenduInfoCours FPonderation;
  TypeRenduInfoCours FDuree;
  TypeRenduInfoCours FDureePonderee;
  TypeRenduInfoCours FMemo;
  TypeRenduInfoCours FMemoLigne;
  TypeRenduInfoCours FEffectif;
  TypeRenduInfoCours FAutreDiplome;
  TypeRenduInfoCours FAutreTD;
  TypeRenduInfoCours FAutreOption;
  TypeRenduInfoCours FSalleDemandee;
  TypeRenduMatiere FRenduMatiere{impAffLibelle};
  TypeRenduProf FRenduProf{impAffProfNom, impAffProfCivilite};
  TypeRenduDiplome FRenduDiplome{impAffLibelle};
  TypeRenduGroupe FRenduGroupe{impAffLibelle};
  TypeRenduTD FRenduTD{impAffLibelle};
  TypeRenduOption FRenduOption{impAffLibelle};
  TypeRenduSalle FRenduSalle{impAffSalleNom};
  TypeRenduSite FRenduSite{impAffSiteTous};
  TypeRenduDateSeance FRenduDateSeance;
  TypeRenduMemo FRenduMemo{impAffMemoPremiereLigne};
  TypeRenduDiplome FRenduAutreDiplome;
  TypeRenduTD FRenduAutreTD;
  TypeRenduOption FRenduAutreOption;
  TypeRenduSalle FRenduSalleDemandee{impAffSalleNom};
};

class TConvertGenreImp {
 public:
  // Groups, classes, TDs, options and rooms as their genre; every other kind (a student's too) as Professeur.
  static TypeGenreRessource GenreImpToGenreRessource(TypeGenreRessourceImp AGenre);
};

// On the planning base in use; each text is empty when its article does not exist.
class TCleUnique {
 public:
  // The resource's display text with its code, name, first name and, for a part, its class and partition.
  static std::string StrRessource(uint32_t ANumeroRessource, std::string_view ASeparateur);
  // Name and first name, then the separator and the birth date (dd/mm/yyyy) when it is known.
  static std::string StrEleve(uint32_t ANumeroEleve, std::string_view ASeparateur);
  // Code, name and long name.
  static std::string StrMatiere(uint32_t ANumeroMatiere, std::string_view ASeparateur);
  static std::string StrPartition(uint32_t ANumeroPartition, std::string_view ASeparateur);
};

}  // namespace korvo
