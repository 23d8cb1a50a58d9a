// Contexts of an evaluation: the master context shared by the courses evaluated in one operation (week grid,
// weeks under study, search grid, temporary placements of other courses), the evaluation context of one course
// (its duration, start grid, evaluated resources and direct obstructions) and the cousinages that link an
// evaluated resource to the other courses that bind it.
//
// Everything here belongs to the main thread.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Librairies/Conteneurs/Associations.h"
#include "Librairies/Conteneurs/Liste.h"
#include "Librairies/Conteneurs/StockageValeurs.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/placement/CalGrille.h"
#include "planning/placement/CalParPlace.h"
#include "serialisation/Valeurs/AssociationCardinalDomaine.h"
#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// The key of a course's temporary map that holds the weeks where it is taken off the grid.
inline constexpr uint32_t ClePlacementsNonPlace = 0xFFFFFFFFu;

// Per course number, a map from place number to week set (owned), the key ClePlacementsNonPlace holding the
// weeks where the course is temporarily not placed.
class TPlacementsParCours : public TAssociationCardinalObjet {
  KORVO_CLASSE(TPlacementsParCours, TAssociationCardinalObjet)
 public:
  TPlacementsParCours() : TAssociationCardinalObjet(true, false) {}
  // The course's map; created on first write when ACreer, else none.
  TAssociationCardinalDomaine* Domaines(uint32_t ACours, bool ACreer);
};

// Temporary changes to courses decided by the operation in progress (courses placed or taken off).
class TPlacementsTemporaires : public TObjet {
  KORVO_CLASSE(TPlacementsTemporaires, TObjet)
 public:
  TPlacementsTemporaires();
  // The course gains ADomaine at APlace and loses it from its not-placed weeks.
  void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine);
  // Each course loses ADomaine at every place (a place left without week disappears) and gains it as not placed.
  void Deposer(TTableauOuvert<uint32_t> ACours, const TypeDomaine& ADomaine);
  // The course's temporary places with their weeks (NbOccurrences 0), its not-placed weeks, and every week a
  // temporary operation touched. ADomaine is not used.
  TypeNumerosEtDomaines GetPlacementsExplicites(uint32_t ACours, const TypeDomaine& ADomaine,
                                                TypeDomaine& ADomaineNonPlace, TypeDomaine& ADomaineTmp);

 private:
  TProprio<TPlacementsParCours> FPlacementsParCours;
};

// The world shared by the courses evaluated in one operation. Its place numbers count the cells of the master
// grid row by row from (0,0); the number of cells stands for no place.
class TContexteMaster : public TObjet {
  KORVO_CLASSE(TContexteMaster, TObjet)
 public:
  // AGrilleMaster is built by TypeGrille::InitMaster; the search grid starts as the whole master grid.
  TContexteMaster(const TypeGrille& AGrilleMaster, const TypeDomaine& ADomaineEvaluation);
  ~TContexteMaster() override;

  const TypeGrille& GrilleMaster() const { return FGrilleMaster; }
  const TypeGrille& GrilleUser() const { return FGrilleUser; }
  const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
  bool EvaluerValeursPlaces() const { return FEvaluerValeursPlaces; }
  TPlacementsTemporaires* PlacementsTmp() const { return FPlacementsTmp; }
  // Where the evaluations on this master take the zones of their per-place tables and node blocks and give them
  // back, so that the next evaluation reuses them; none: the system.
  TRecycleurZones* Recycleur() const { return FRecycleur; }

  // The number that stands for no place: the number of cells of the master grid.
  uint32_t PlaceHorsGrille() const { return static_cast<uint32_t>(FGrilleMaster.NbCases()); }
  // The coordinate of a place; (-1,-1) for a number outside the grid.
  TypeCoordGrille PlaceEnCoord(uint32_t APlace) const;
  // The place of a coordinate; PlaceHorsGrille for a coordinate outside the grid.
  uint32_t CoordEnPlace(const TypeCoordGrille& ACoord) const;

  void SetGrilleUser(const TypeGrille& AGrille) { FGrilleUser = AGrille; }
  // The search grid becomes the one cell of APlace (the empty grid for a place outside the master grid).
  void SetGrillePlaceUnique(uint32_t APlace);
  // Uses AVal (not owned); temporary placements the context had made itself are freed.
  void SetPlacementsTmp(TPlacementsTemporaires* AVal);
  // Takes the courses off ADomaine (nothing for no course or no week), on temporary placements of its own.
  void Deposer(TTableauOuvert<uint32_t> ACours, const TypeDomaine& ADomaine);
  // Places the course at APlace over ADomaine, on temporary placements of its own when it has none.
  void Placer(uint32_t ACours, uint32_t APlace, const TypeDomaine& ADomaine);

  // The placements of a course within ADomaine, one per place with the weeks it sits there, and the weeks of
  // ADomaine where it is not placed.
  virtual TypeNumerosEtDomaines GetPlacements(uint32_t ACours, const TypeDomaine& ADomaine,
                                              TypeDomaine& ADomaineNonPlace) = 0;

 protected:
  TPlacementsTemporaires& PlacementsTmpPropres();

  TypeGrille FGrilleMaster;
  bool FEvaluerValeursPlaces = false;
  TPlacementsTemporaires* FPlacementsTmp = nullptr;
  std::unique_ptr<TPlacementsTemporaires> FPlacementsTmpPossedes;  // set when FPlacementsTmp is the context's own
  TypeDomaine FDomaineEvaluation;
  TypeGrille FGrilleUser;
  TRecycleurZones* FRecycleur = nullptr;  // not owned: outlives the master and every evaluation on it
};

class TCousinage;
using TCousinages = TypeListe<TCousinage*>;

// The base of a resource as bound by a cousin course.
class TRessourceCousine : public TObjet {
  KORVO_CLASSE(TRessourceCousine, TObjet)
};

enum class TypeCategorieCousinage : uint8_t { cParSuperposition, cParOccurrences };

// How a cousin relates to the evaluated course.
enum class TypeDependanceCousinage : uint8_t {
  cFixe,             // a placed course: its weeks at its place are fixed
  cSynchrone,        // moves with the evaluated course
  cSynchroneSelf,    // the same, the cousin being the evaluated course itself
  cHorsDomaine,      // weeks outside the evaluated weeks
  cHorsDomaineSelf,  // the same, for the evaluated course itself
  cNonPlace,         // weeks where the cousin is not placed
};
inline constexpr int32_t NombreDependancesCousinage = 6;

// A set of dependencies, one bit per value (values 0 to 7 only).
struct TypeDependancesCousinages {
  uint8_t Bits = 0;

  constexpr TypeDependancesCousinages() = default;
  constexpr TypeDependancesCousinages(std::initializer_list<TypeDependanceCousinage> AValeurs) {
    for (TypeDependanceCousinage d : AValeurs) Ajouter(d);
  }
  constexpr void Ajouter(TypeDependanceCousinage ADependance) {
    if (static_cast<unsigned>(ADependance) <= 7)
      Bits = static_cast<uint8_t>(Bits | (1u << static_cast<unsigned>(ADependance)));
  }
  constexpr bool Contient(TypeDependanceCousinage ADependance) const {
    return static_cast<unsigned>(ADependance) <= 7 && (Bits >> static_cast<unsigned>(ADependance)) & 1u;
  }
  friend constexpr bool operator==(const TypeDependancesCousinages&, const TypeDependancesCousinages&) = default;
};

// A resource bound by the evaluated course, with its cousinages by dependency.
class TRessourceEvaluee : public TObjet {
  KORVO_CLASSE(TRessourceEvaluee, TObjet)
 public:
  virtual TypeCategorieCousinage GetCategorie() const = 0;
  // ACousine (none possibly) stands for this resource.
  virtual bool CouvertePar(const TRessourceCousine* ACousine) const = 0;

  // The cousinages of one dependency, in declaration order (a snapshot).
  TCousinages GetCousinages(TypeDependanceCousinage ADependance) const {
    return FCousinages[static_cast<size_t>(ADependance)];
  }
  // Keeps the cousinage under its dependency unless it can never be in the way: neither outside the evaluated
  // weeks, nor with weeks on the cousin's day, nor with weeks per day.
  void DeclarerCousinage(TCousinage* ACousinage, TypeDependanceCousinage ADependance);
  // A dependency that some constraint asks for.
  void AjouterDependanceCousinage(TypeDependanceCousinage ADependance) { FDependencesCousinage.Ajouter(ADependance); }
  const TypeDependancesCousinages& DependancesCousinage() const { return FDependencesCousinage; }
  void ClearCousinages();

  // The course-resource relations through which the course binds this resource, and the weeks it does.
  TCardinalDynArray RelationsAssociees;
  TypeDomaine DomainePresence;

 protected:
  TCousinages FCousinages[NombreDependancesCousinage];
  TypeDependancesCousinages FDependencesCousinage;
};

// The link between an evaluated resource and another course (the cousin) that binds it or a related resource:
// the weeks where the two meet, on any day, on the cousin's day, or day by day.
class TCousinage : public TObjet {
  KORVO_CLASSE(TCousinage, TObjet)
 public:
  // The weeks of the cousinage for a lesson on day AJour: per day when the days differ, else for all days.
  // ERangeError for a day outside the per-day weeks.
  const TypeDomaine& GetDomaineCousinage(int32_t AJour) const;

  TRessourceEvaluee* RessourceEvaluee = nullptr;
  TRessourceCousine* RessourceCousine = nullptr;
  uint32_t NumeroCousin = 0;
  TypeHoraire DureeCousin = 0;
  TypeCoordGrille CoordCousin{-1, -1};  // (-1,-1) when the cousin is not placed
  TypeDomaine DomaineCousinageTousJours;
  TypeDomaine DomaineCousinageMemeJour;
  TDomaineDynArray DomaineCousinageParJour;  // one week set per day of the master grid, or empty
};

// A master context held by an evaluation context: owned when given as a std::unique_ptr, borrowed when given by
// reference (a master shared by several evaluations in turn, whose holder keeps it).
class TContexteMasterTenu {
 public:
  template <class M>
  requires std::derived_from<M, TContexteMaster> TContexteMasterTenu(std::unique_ptr<M> APossede)
      : FMaster(APossede.get()), FPossede(std::move(APossede)) {}
  TContexteMasterTenu(TContexteMaster& AEmprunte) : FMaster(&AEmprunte) {}
  TContexteMaster* get() const { return FMaster; }
  // The owned master, given up (none when borrowed); nothing is held afterwards.
  [[nodiscard]] std::unique_ptr<TContexteMaster> Detacher() {
    FMaster = nullptr;
    return std::move(FPossede);
  }

 private:
  TContexteMaster* FMaster;
  std::unique_ptr<TContexteMaster> FPossede;
};

// The evaluation of one course: its duration, the grid of start coordinates where it fits, the weeks evaluated, the
// resources it binds and the direct obstructions found so far. The evaluated resources belong to whoever fills
// them (the product's context allocates them in blocks it frees as a whole).
class TContexteEval : public TObjet {
  KORVO_CLASSE(TContexteEval, TObjet)
 public:
  TContexteEval(TContexteMasterTenu AContexteMaster, uint32_t ANumeroEvalue, TypeHoraire ADureeEvaluee);
  ~TContexteEval() override;

  uint32_t CoursEvalue() const { return FCoursEvalue; }
  const TypeGrille& GrilleEval() const { return FGrilleEval; }
  const TypeDomaine& DomaineEvalue() const { return FDomaineEvalue; }
  TypeHoraire DureeEvaluee() const { return FDureeEvaluee; }
  // The master, none once detached.
  TContexteMaster* ContexteMaster() const { return FContexteMaster.get(); }
  const TypeGrille& GrilleMaster() const { return FContexteMaster.get()->GrilleMaster(); }
  // The master's recycler; none without one or once the master is detached.
  TRecycleurZones* Recycleur() const { return FContexteMaster.get() ? FContexteMaster.get()->Recycleur() : nullptr; }
  const std::vector<TRessourceEvaluee*>& RessourcesEvaluees() const { return FRessourcesEvaluees; }
  // The direct obstructions, none until the first one is recorded.
  const TDomaineParIdParPlace* GenantsDirects() const { return FGenantsDirects.get(); }

  // The cousin course is in the way at ACoord over ADomaineCousinage.
  void AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin, const TypeDomaine& ADomaineCousinage);
  // Gives the master up: the context no longer refers to it and leaves it alive when destroyed. The master is
  // handed back when the context owned it.
  [[nodiscard]] std::unique_ptr<TContexteMaster> _DetacherContexteMaster() { return FContexteMaster.Detacher(); }

  // The evaluation grid for a duration: from the search grid's first cell to its last day, ending at the last
  // slot where a lesson of ADuree slots still ends inside the master grid's day.
  static TypeGrille GrilleEvaluation(const TContexteMaster& AContexteMaster, TypeHoraire ADuree);

 protected:
  uint32_t FCoursEvalue;
  TypeGrille FGrilleEval;
  TContexteMasterTenu FContexteMaster;
  TypeDomaine FDomaineEvalue;
  TypeHoraire FDureeEvaluee;
  std::unique_ptr<TDomaineParIdParPlace> FGenantsDirects;
  std::vector<TRessourceEvaluee*> FRessourcesEvaluees;
};

}  // namespace korvo
