// The judgement of a start coordinate: the 28 symptoms and their sets, symptom categories, the diagnosis of a place
// (what is wrong, over which weeks, because of which courses) and the base of place values.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalContexte.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/AllocateurParBloc.h"

namespace korvo {

// Why a course cannot, or should not, go to a place in some weeks (ordinals 0..27, in this order).
enum TypeSymptome : uint8_t {
  _DAucune,
  _DOccupe,
  _DOccupeVerrouille,
  _DOccupeVerrouilleSouple,
  _DOccupeProtege,
  _DGroupeSature,
  _DEspacementCours,
  _DIndispoCours,
  _DIndispoRessource,
  _DVoeuCours,
  _DVoeuRessource,
  _DMatieresIncompatibles,
  _DMaxHeureJourMatiere,
  _DMaxHeureHebdoMatiere,
  _DDemiPension,
  _DJourFerie,
  _DMaxHeureJourRessource,
  _DMaxHeureHebdoRessource,
  _DHorsGrille,
  _DSitesHeureTransition,
  _DSitesDureeTrajet,
  _DSitesNbTransitions,
  _DSitesInterdiction,
  _DSitesIncoherence,
  _DMaxJoursAnnuelsRessource,
  _DMaxJoursTravailles,
  _DMaxDemiJoursTravailles,
  _DPauses,
};
inline constexpr int32_t NombreSymptomes = 28;
// The enumeration name of a symptom ("" outside the 28).
std::string_view NomSymptome(TypeSymptome ASymptome);

// A set of symptoms in 32 bits: symptoms from 32 up are never recorded.
struct TypeSymptomes {
  uint32_t Bits = 0;

  constexpr TypeSymptomes() = default;
  constexpr TypeSymptomes(std::initializer_list<TypeSymptome> ASymptomes) {
    for (TypeSymptome s : ASymptomes) Ajouter(s);
  }
  constexpr void Ajouter(TypeSymptome ASymptome) {
    if (ASymptome < 32) Bits |= 1u << ASymptome;
  }
  constexpr bool Contient(TypeSymptome ASymptome) const { return ASymptome < 32 && (Bits >> ASymptome) & 1u; }
  constexpr bool ContientUnDe(TypeSymptomes AAutres) const { return (Bits & AAutres.Bits) != 0; }
  constexpr bool EstVide() const { return Bits == 0; }
  constexpr TypeSymptomes operator+(TypeSymptomes AAutres) const { return FromBits(Bits | AAutres.Bits); }
  constexpr TypeSymptomes operator-(TypeSymptomes AAutres) const { return FromBits(Bits & ~AAutres.Bits); }
  static constexpr TypeSymptomes FromBits(uint32_t ABits) {
    TypeSymptomes s;
    s.Bits = ABits;
    return s;
  }
  // "[_DOccupe, _DVoeuCours]": the names in ordinal order.
  std::string ToString() const;
  friend constexpr bool operator==(TypeSymptomes, TypeSymptomes) = default;
};

// How bad a week is: 0 nothing wrong (or wishes only); the product gives the other values their meaning.
using TypeCategorieSymptome = uint8_t;
// A week whose category is not computed yet.
inline constexpr TypeCategorieSymptome CategorieNonEvaluee = 255;
using TypeCategorieParPlace = TypeTrucParPlace<TypeCategorieSymptome>;

// A set of categories (0..255).
struct TypeCategoriesSymptomes {
  std::bitset<256> Bits;

  void Ajouter(TypeCategorieSymptome ACategorie) { Bits.set(ACategorie); }
  bool Contient(TypeCategorieSymptome ACategorie) const { return Bits.test(ACategorie); }
  bool EstVide() const { return Bits.none(); }
  void Vider() { Bits.reset(); }
  // The highest category of the set, CategorieNonEvaluee when it is empty.
  TypeCategorieSymptome PlusHaute() const;
  friend bool operator==(const TypeCategoriesSymptomes&, const TypeCategoriesSymptomes&) = default;
};

// One obstruction of a diagnosis element: the course in the way, over which weeks, how much.
struct TInfoGenant {
  TypeDomaine Domaine;
  uint32_t Numero = 0;
  int32_t Contribution = 0;
  TInfoGenant* InfoSuivante = nullptr;
};

// One thing wrong at a place: for a resource (none: the course itself), a symptom over some weeks, with its
// obstructions (most recent first) and, when the diagnosis asks for them, the cousin resources involved.
struct TypeElementDiagnostic {
  TRessourceEvaluee* Ressource = nullptr;
  TypeSymptome Symptome = _DAucune;
  TypeDomaine Domaine;
  int32_t NombreGenants = 0;
  TypeEnsembleObjet RessourcesCousines;
  TInfoGenant* InfoGenants = nullptr;

  void InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource, const TypeDomaine& ADomaine);
  void InitPourCours(TypeSymptome ASymptome, const TypeDomaine& ADomaine) {
    InitPourRessource(ASymptome, nullptr, ADomaine);
  }
  bool EstSymptomeCours() const { return Ressource == nullptr; }
};
using TypeListeDiagnostics = std::vector<TypeElementDiagnostic>;

// The diagnosis of one start coordinate over the weeks still to diagnose. Created once per week evaluator and reset
// per coordinate: the elements keep their storage and the obstructions come from a block allocator that is
// emptied, not freed.
class TDiagnosticPlace : public TObjet {
  KORVO_CLASSE(TDiagnosticPlace, TObjet)
 public:
  explicit TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial);
  ~TDiagnosticPlace() override;

  // Resets the diagnosis for new initial weeks, without cousin resources.
  void Recreer(const TypeDomaine& ADomaineDiagInitial);
  // The weeks to diagnose back to the initial ones, no symptom, no element, no obstruction.
  virtual void Clear();
  // Clear, then only ADomaine left to diagnose.
  void ClearPourDomaine(const TypeDomaine& ADomaine);
  // Nothing left to diagnose: evaluations stop asking the constraints.
  virtual bool Complet() const { return FDomaineDiag.EstVide(); }
  // No symptom but wishes: the course can go there.
  virtual bool PlacePossible() const;
  // Obstructions are wanted for this symptom.
  virtual bool RenseignerGenants(TypeSymptome ASymptome) const { return true; }
  // Appends a copy of the element without its obstructions; answers its position.
  virtual int32_t Ajouter(const TypeElementDiagnostic& AEltDiag);
  // Pushes an obstruction on the element at ARefDiag (nothing for a position that holds no element).
  virtual void AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                             int32_t AContribution);
  // The course lies outside the grid: a course element over every week.
  virtual void SetSymptomeHorsGrille();
  // The symptom set as text, after the prefix.
  virtual std::string Dump(const std::string& APrefixe) const;
  // The category of a week holding these symptoms.
  virtual TypeCategorieSymptome CategoriserSymptomes(TypeSymptomes ASymptomes) const = 0;
  // The smallest category that cannot be forced.
  virtual TypeCategorieSymptome CategorieNonForcable() const = 0;

  // An element for the cousinage's evaluated resource (the course when none) over ADomaine, with the cousin
  // course as its obstruction; answers its position.
  int32_t AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage, const TypeDomaine& ADomaine);
  void AjouterCousinageMemeJour(TypeSymptome ASymptome, const TCousinage& ACousinage) {
    AjouterCousinageSurDomaine(ASymptome, ACousinage, ACousinage.DomaineCousinageMemeJour);
  }
  // The symptoms of the elements whose weeks hold the week.
  TypeSymptomes TousSymptomes(int32_t ASemaine) const;
  TypeCategorieSymptome CategoriserSymptomesSemaine(int32_t ASemaine) const {
    return CategoriserSymptomes(TousSymptomes(ASemaine));
  }
  // The category of every week of ADomaine within 1..52 (entry w for week w) in one pass over the elements; the
  // other entries are left as they are. Each entry equals CategoriserSymptomesSemaine(w).
  void CategoriserSemaines(const TypeDomaine& ADomaine, std::array<TypeCategorieSymptome, 53>& ACategories) const;
  // The elements in use.
  TypeListeDiagnostics TousElements() const;
  int32_t NombreElements() const { return FNbElements; }
  const TypeElementDiagnostic& Element(int32_t AIndice) const;

  TypeSymptomes Symptomes() const { return FSymptomes; }
  const TypeDomaine& DomaineInitial() const { return FDomaineInitial; }
  const TypeDomaine& DomaineDiag() const { return FDomaineDiag; }
  bool AvecRessourcesCousines() const { return FAvecRessourcesCousines; }
  void SetAvecRessourcesCousines(bool AValeur) { FAvecRessourcesCousines = AValeur; }
  int32_t CapaciteElements() const { return static_cast<int32_t>(FElements.size()); }

 protected:
  TAllocateurObjets<TInfoGenant> FAllocateurGenants{10};
  int32_t FNbElements = 0;
  TypeListeDiagnostics FElements;  // its length is the capacity
  TypeSymptomes FSymptomes;
  TypeDomaine FDomaineInitial;
  TypeDomaine FDomaineDiag;
  bool FAvecRessourcesCousines = false;
};

// The score of a place, that constraints add to, to rank places equally possible.
class TValeurPlace : public TObjet {
  KORVO_CLASSE(TValeurPlace, TObjet)
 public:
  virtual void Clear() = 0;
  // Negative when AVal1 is better over ADomaine, positive when AVal2 is.
  virtual int32_t Comparer(const TValeurPlace& AVal1, const TValeurPlace& AVal2, const TypeDomaine& ADomaine) const = 0;
  virtual std::string Dump(const TypeDomaine& ADomaine) const = 0;
};

}  // namespace korvo
