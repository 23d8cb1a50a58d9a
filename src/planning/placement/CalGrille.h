// The week grid of the placement engine: coordinates (day, hour slot), rectangular grids with their cell
// positions and row-major walk, the cells shared by two coordinate ranges, and the lists of numbered week sets in
// which placements and obstructions are handed around.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"

namespace korvo {

// An hour slot of a day, the smallest placeable unit of time.
using TypeHoraire = int32_t;

struct TypeCoordGrille {
  int32_t Jour = 0;
  TypeHoraire Horaire = 0;

  void Init(int32_t AJour, TypeHoraire AHoraire) {
    Jour = AJour;
    Horaire = AHoraire;
  }
  // (-1, -1), the coordinate outside the grid.
  void InitHorsGrille() { Init(-1, -1); }
  // -1, 0 or 1: by day, then by hour slot.
  int32_t Comparer(const TypeCoordGrille& ACoord) const {
    if (Jour != ACoord.Jour) return Jour < ACoord.Jour ? -1 : 1;
    return (Horaire > ACoord.Horaire) - (Horaire < ACoord.Horaire);
  }
  // Both the day and the hour slot are negative.
  bool EstInvalide() const { return Jour < 0 && Horaire < 0; }
  // "<day, hour>".
  std::string Dump() const;
  friend bool operator==(const TypeCoordGrille&, const TypeCoordGrille&) = default;
};

inline TypeCoordGrille CoordGrille(int32_t AJour, TypeHoraire AHoraire) { return {AJour, AHoraire}; }
inline TypeCoordGrille CoordHorsGrille() { return {-1, -1}; }

// A rectangle of days × hour slots, from FCoordDebut to FCoordFin inclusive. The empty grid is (0,0)..(-1,-1).
struct TypeGrille {
  TypeCoordGrille FCoordDebut{0, 0};
  TypeCoordGrille FCoordFin{-1, -1};
  int32_t FNbJours = 0;
  int32_t FNbHoraires = 0;

  void Init(const TypeCoordGrille& ACoordDebut, const TypeCoordGrille& ACoordFin);
  void InitVide() { Init({0, 0}, {-1, -1}); }
  void InitPlaceUnique(const TypeCoordGrille& ACoord) { Init(ACoord, ACoord); }
  void InitClone(const TypeGrille& AGrille) { *this = AGrille; }
  // (0,0)..(ANbJours - 1, ANbHoraires - 1).
  void InitMaster(int32_t ANbJours, int32_t ANbHoraires) { Init({0, 0}, {ANbJours - 1, ANbHoraires - 1}); }
  static TypeGrille Vide() { return {}; }
  static TypeGrille Master(int32_t ANbJours, int32_t ANbHoraires) {
    TypeGrille g;
    g.InitMaster(ANbJours, ANbHoraires);
    return g;
  }
  static TypeGrille Rectangle(const TypeCoordGrille& ACoordDebut, const TypeCoordGrille& ACoordFin) {
    TypeGrille g;
    g.Init(ACoordDebut, ACoordFin);
    return g;
  }

  // The number of cells, 0 for an empty grid (a grid whose two counts are both negative holds no cell either).
  int32_t NbCases() const { return EstVide() ? 0 : FNbJours * FNbHoraires; }
  bool EstVide() const { return FCoordFin.Jour < FCoordDebut.Jour || FCoordFin.Horaire < FCoordDebut.Horaire; }
  bool ContientJour(int32_t AJour) const { return AJour >= FCoordDebut.Jour && AJour <= FCoordFin.Jour; }
  bool ContientHoraire(TypeHoraire AHoraire) const {
    return AHoraire >= FCoordDebut.Horaire && AHoraire <= FCoordFin.Horaire;
  }
  bool Contient(const TypeCoordGrille& ACoord) const {
    return ContientJour(ACoord.Jour) && ContientHoraire(ACoord.Horaire);
  }
  // A lesson of ADuree slots starting at ACoord touches the grid.
  bool Concerne(const TypeCoordGrille& ACoord, TypeHoraire ADuree) const {
    return ContientJour(ACoord.Jour) && ACoord.Horaire <= FCoordFin.Horaire &&
           static_cast<int64_t>(ACoord.Horaire) + ADuree > FCoordDebut.Horaire;
  }
  // The start coordinates, within this grid, at which a lesson of ADureeEtudiee slots would overlap the lesson of
  // ADureeRef slots at ACoordRef: one day, or the empty grid.
  TypeGrille PlageTouchee(const TypeCoordGrille& ACoordRef, TypeHoraire ADureeRef, TypeHoraire ADureeEtudiee) const;
  // True inside the grid, with the row-major position of the cell.
  bool _Lineariser(const TypeCoordGrille& ACoord, int32_t& APosition) const;
  // Moves to the next cell in row order; false (coordinate unchanged) on the last cell or an empty grid.
  bool Suivante(TypeCoordGrille& ACoord) const;
  // The cells shared by the ranges A1..B1 and A2..B2, each running in row order over the days and slots of this
  // grid.
  int32_t CasesCommunes(const TypeCoordGrille& A1, const TypeCoordGrille& B1, const TypeCoordGrille& A2,
                        const TypeCoordGrille& B2) const;

  friend bool operator==(const TypeGrille&, const TypeGrille&) = default;
};

// Walks a grid row by row, day then hour slot, leaving out the cells of an excluded grid (none when it is empty).
class TIterateurGrille {
 public:
  explicit TIterateurGrille(const TypeGrille& AGrille, const TypeGrille& AGrilleExclue = TypeGrille::Vide())
      : FGrille(AGrille), FGrilleExclue(AGrilleExclue) {}
  // Moves to the next cell yielded; false once the walk is over.
  bool Suivant();
  const TypeCoordGrille& Courante() const { return FCourante; }

  struct TCurseur {
    TIterateurGrille* FIterateur;
    bool FValide;
    const TypeCoordGrille& operator*() const { return FIterateur->Courante(); }
    TCurseur& operator++() {
      FValide = FIterateur->Suivant();
      return *this;
    }
    bool operator!=(std::default_sentinel_t) const { return FValide; }
  };
  // for (const TypeCoordGrille& c : TIterateurGrille(grille)) ...
  TCurseur begin() { return {this, Suivant()}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  enum : uint8_t { AvantPremiere, EnCours, Terminee };
  uint8_t FEtat = AvantPremiere;
  TypeGrille FGrille;
  TypeGrille FGrilleExclue;
  TypeCoordGrille FCourante{};
};

// A numbered week set: a place or a course, its weeks, and how many times it occurs.
struct TypeNumeroEtDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;
  int32_t NbOccurrences = 0;
  friend bool operator==(const TypeNumeroEtDomaine&, const TypeNumeroEtDomaine&) = default;
};
using TypeNumerosEtDomaines = std::vector<TypeNumeroEtDomaine>;

// A growable list of numbered week sets: 10 more slots at a time up to 30 elements, then 100 more.
class TypeListeNumerosEtDomaines {
 public:
  void Ajouter(uint32_t ANumero, const TypeDomaine& ADomaine, int32_t ANbOccurrences);
  // The elements in use (the storage is cut to them).
  const TypeNumerosEtDomaines& Items();
  int32_t Count() const { return FNbItems; }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }
  void Clear() {
    FItems.clear();
    FNbItems = 0;
  }

 private:
  TypeNumerosEtDomaines FItems;
  int32_t FNbItems = 0;
};

}  // namespace korvo
