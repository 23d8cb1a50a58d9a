// Per-place tables of the placement engine: one value per cell of a grid (counters per week, a week set, a small
// value, a list of references with their weeks), neutral when read outside the grid, ignoring writes there.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "Librairies/LibrairiesKorvo/Objet.h"
#include "planning/placement/CalGrille.h"
#include "serialisation/Valeurs/Domaine.h"
#include "tables/AllocateurParBloc.h"
#include "tables/RecycleurZones.h"

namespace korvo {

// 52 counters per cell, one per week; the cells in a zone of ARecycleur when given (it must outlive the table).
class TIntegerParSemaineParPlace : public TObjet {
  KORVO_CLASSE(TIntegerParSemaineParPlace, TObjet)
 public:
  explicit TIntegerParSemaineParPlace(const TypeGrille& AGrille, TRecycleurZones* ARecycleur = nullptr);
  const TypeGrille& Grille() const { return FGrille; }
  // Every counter to 0.
  void Clear();
  // A copy of the cell's counters; zeros outside the grid.
  TypeIntegerParSemaine GetVals(const TypeCoordGrille& ACoord) const;
  void SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AModele);
  // Adds AIncrement to the counter of every week of ADomaine.
  void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine, int32_t AIncrement);

 private:
  TypeGrille FGrille;
  TTableauRecycle<TypeIntegerParSemaine> FVals;
};

// One value of type T per cell (0 outside the grid). A table on the empty grid holds nothing and ignores every
// write: callers switch a table off that way.
template <class T>
struct TypeTrucParPlace {
  TypeGrille FGrille;
  std::vector<T> FVals;

  void Init(const TypeGrille& AGrille) {
    FGrille = AGrille;
    FVals.assign(static_cast<size_t>(AGrille.NbCases()), T{});
  }
  T Get(const TypeCoordGrille& ACoord) const {
    int32_t p;
    return FGrille._Lineariser(ACoord, p) ? FVals[static_cast<size_t>(p)] : T{};
  }
  void Set(const TypeCoordGrille& ACoord, const T& AValeur) {
    int32_t p;
    if (FGrille._Lineariser(ACoord, p)) FVals[static_cast<size_t>(p)] = AValeur;
  }
};

// One week set per cell (the empty set outside the grid).
struct TypeDomaineParPlace : TypeTrucParPlace<TypeDomaine> {
  // The cell's weeks united with ADomaine.
  void Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) {
    int32_t p;
    if (FGrille._Lineariser(ACoord, p)) FVals[static_cast<size_t>(p)].AjouterDomaine(ADomaine);
  }
};

// One node of a cell's list: a reference (a number, or an object's address) with its weeks.
struct TInfoPlace {
  TInfoPlace* FInfoSuivante = nullptr;
  intptr_t Reference = 0;
  TypeDomaine Domaine;

  // The node's weeks meet ADomaine.
  bool Concerne(const TypeDomaine& ADomaine) const { return !Domaine.EstDisjoint(ADomaine); }
};

// A singly linked list of references per cell. Nodes come from a block allocator that the table frees as a
// whole: a list never frees a node on its own. With a recycler, the cells and the nodes' blocks are taken from it and
// given back to it (it must outlive the table).
class TInfosParPlace : public TObjet {
  KORVO_CLASSE(TInfosParPlace, TObjet)
 public:
  explicit TInfosParPlace(const TypeGrille& AGrille, TRecycleurZones* ARecycleur = nullptr);
  const TypeGrille& Grille() const { return FGrille; }
  // The first node of the cell, or none (always none outside the grid).
  TInfoPlace* GetInfo(const TypeCoordGrille& ACoord) const;
  // Pushes a node at the head of the cell's list (no order, duplicates allowed).
  void AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, intptr_t AReference, const TypeDomaine& ADomaine);
  // The nodes' blocks: how many, and the bytes they hold.
  int32_t NbBlocsNoeuds() const { return FAllocateur.NbBlocs(); }
  size_t OctetsNoeuds() const { return FAllocateur.OctetsReserves(); }

 protected:
  struct TEntree {
    TInfoPlace* Tete = nullptr;
    int32_t Longueur = 0;
  };
  TEntree* Entree(const TypeCoordGrille& ACoord);
  const TEntree* Entree(const TypeCoordGrille& ACoord) const;
  TInfoPlace* NouveauNoeud(intptr_t AReference, const TypeDomaine& ADomaine, TInfoPlace* ASuivant);

  TypeGrille FGrille;
  TAllocateurObjets<TInfoPlace> FAllocateur{20};
  TTableauRecycle<TEntree> FInfosLookup;  // one per cell of the grid
};

// A week set per identifier per cell, each cell's list kept in ascending identifier order (the direct obstructions
// of an evaluation: per start coordinate, per course in the way, its weeks).
class TDomaineParIdParPlace : public TInfosParPlace {
  KORVO_CLASSE(TDomaineParIdParPlace, TInfosParPlace)
 public:
  using TInfosParPlace::TInfosParPlace;
  // The identifier's weeks at the cell united with ADomaine, answered; outside the grid ADomaine, nothing kept.
  TypeDomaine AjouterDomaine(const TypeCoordGrille& ACoord, uint32_t AId, const TypeDomaine& ADomaine);
  // The identifier's weeks at the cell, empty when absent.
  TypeDomaine GetDomaine(const TypeCoordGrille& ACoord, uint32_t AId) const;
  // GetDomaine of many identifiers in one walk of the cell's list: for AIds in ascending identifier order (repeats
  // allowed), the weeks of AIds[k].first go to ADomaines[AIds[k].second].
  void GetDomaines(const TypeCoordGrille& ACoord, const std::vector<std::pair<uint32_t, uint32_t>>& AIds,
                   std::vector<TypeDomaine>& ADomaines) const;
  // The cell's identifiers in ascending order with their weeks, one occurrence each.
  TypeNumerosEtDomaines GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const;
  // The identifiers whose weeks meet ADomaine.
  TypeEnsembleCardinal GetNumerosSurDomaine(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) const;
  // The cell's identifiers are strictly ascending and its stored length is its number of nodes; false outside.
  bool Check(const TypeCoordGrille& ACoord) const;
};

}  // namespace korvo
