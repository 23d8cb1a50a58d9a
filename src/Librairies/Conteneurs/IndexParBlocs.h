// TIndexParBlocs: a sorted sequence of 32-bit entries (the slot numbers of a container) kept in blocks of at most
// CapaciteBloc entries, with each block's last entry in a list of its own. The order is the caller's: a search
// takes the comparison of an entry with what is sought. A search bisects the blocks' last entries, then one block;
// an insertion or a removal moves at most one block's entries (a full block splits in two, a block under a quarter
// full merges with a neighbour), so that a million entries cost little more per change than a thousand.
// Positions are invalidated by any change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Dichotomie.h"

namespace korvo {

class TIndexParBlocs {
 public:
  static constexpr int32_t CapaciteBloc = 256;

  // A block and a rank in it; the end is the block past the last one, rank 0.
  struct TPosition {
    int32_t Bloc = 0;
    int32_t Rang = 0;
  };

  int32_t Taille() const { return FTaille; }
  int32_t NombreBlocs() const { return static_cast<int32_t>(FBlocs.size()); }
  TPosition Debut() const { return {}; }
  TPosition Fin() const { return {NombreBlocs(), 0}; }
  bool EstFin(TPosition p) const { return p.Bloc >= NombreBlocs(); }
  int32_t Entree(TPosition p) const { return FBlocs[Indice(p.Bloc)][Indice(p.Rang)]; }
  void Avancer(TPosition& p) const {
    if (++p.Rang >= static_cast<int32_t>(FBlocs[Indice(p.Bloc)].size())) p = {p.Bloc + 1, 0};
  }

  // The first position whose entry does not compare below what is sought (`comparer(entree) >= 0`), or the end.
  template <class Comparaison>
  TPosition PremierNonInferieur(Comparaison comparer) const {
    int32_t lo = 0, hi = NombreBlocs();
    while (lo < hi) {
      const int32_t mid = MilieuDichotomie(lo, hi);
      if (comparer(FDerniers[Indice(mid)]) < 0)
        lo = mid + 1;
      else
        hi = mid;
    }
    if (lo == NombreBlocs()) return Fin();
    const std::vector<int32_t>& bloc = FBlocs[Indice(lo)];
    int32_t a = 0, b = static_cast<int32_t>(bloc.size()) - 1;  // the last entry does not compare below
    while (a < b) {
      const int32_t mid = MilieuDichotomie(a, b);
      if (comparer(bloc[Indice(mid)]) < 0)
        a = mid + 1;
      else
        b = mid;
    }
    return {lo, a};
  }

  // Inserts before the position (the end appends).
  void Inserer(TPosition p, int32_t AEntree) {
    if (FBlocs.empty()) {
      FBlocs.emplace_back().reserve(CapaciteBloc);
      FDerniers.push_back(AEntree);
      FBlocs[0].push_back(AEntree);
      ++FTaille;
      return;
    }
    if (EstFin(p)) p = {NombreBlocs() - 1, static_cast<int32_t>(FBlocs.back().size())};
    std::vector<int32_t>& bloc = FBlocs[Indice(p.Bloc)];
    bloc.insert(bloc.begin() + p.Rang, AEntree);
    ++FTaille;
    if (static_cast<int32_t>(bloc.size()) <= CapaciteBloc) {
      FDerniers[Indice(p.Bloc)] = bloc.back();
      return;
    }
    // Full: the upper half becomes the next block.
    std::vector<int32_t> haut;
    haut.reserve(CapaciteBloc);
    haut.assign(bloc.begin() + static_cast<std::ptrdiff_t>(bloc.size() / 2), bloc.end());
    bloc.resize(bloc.size() / 2);
    FDerniers[Indice(p.Bloc)] = bloc.back();
    FDerniers.insert(FDerniers.begin() + p.Bloc + 1, haut.back());
    FBlocs.insert(FBlocs.begin() + p.Bloc + 1, std::move(haut));
  }

  void Retirer(TPosition p) {
    std::vector<int32_t>& bloc = FBlocs[Indice(p.Bloc)];
    bloc.erase(bloc.begin() + p.Rang);
    --FTaille;
    if (bloc.empty()) {
      FBlocs.erase(FBlocs.begin() + p.Bloc);
      FDerniers.erase(FDerniers.begin() + p.Bloc);
      return;
    }
    FDerniers[Indice(p.Bloc)] = bloc.back();
    if (static_cast<int32_t>(bloc.size()) >= CapaciteBloc / 4 || FBlocs.size() < 2) return;
    // Under a quarter full: joined to the smaller neighbour when both fit in three quarters of a block.
    int32_t gauche = p.Bloc - 1;
    if (gauche < 0 || (p.Bloc + 1 < NombreBlocs() && FBlocs[Indice(p.Bloc + 1)].size() < FBlocs[Indice(gauche)].size()))
      gauche = p.Bloc;
    std::vector<int32_t>& a = FBlocs[Indice(gauche)];
    std::vector<int32_t>& b = FBlocs[Indice(gauche + 1)];
    if (static_cast<int32_t>(a.size() + b.size()) > CapaciteBloc * 3 / 4) return;
    a.insert(a.end(), b.begin(), b.end());
    FDerniers[Indice(gauche)] = a.back();
    FBlocs.erase(FBlocs.begin() + gauche + 1);
    FDerniers.erase(FDerniers.begin() + gauche + 1);
  }

  void Vider() {
    FBlocs.clear();
    FDerniers.clear();
    FTaille = 0;
  }

  // Calls f(entree) for each entry in order.
  template <class F>
  void PourChaque(F f) const {
    for (const std::vector<int32_t>& bloc : FBlocs)
      for (int32_t e : bloc) f(e);
  }

 private:
  static std::size_t Indice(int32_t i) { return static_cast<std::size_t>(i); }

  std::vector<std::vector<int32_t>> FBlocs;  // none empty
  std::vector<int32_t> FDerniers;            // each block's last entry
  int32_t FTaille = 0;
};

}  // namespace korvo
