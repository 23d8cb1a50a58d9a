// TypeEnsemble<T, Ordre>: the sorted set of distinct values with copy-on-write storage, binary search and set
// algebra, from which every set record (TypeEnsembleCardinal, TypeEnsembleString, ...) is declared.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Dichotomie.h"
#include "Librairies/Conteneurs/OrdreNaturel.h"
#include "Librairies/Conteneurs/StockageValeurs.h"

namespace korvo {

// Filter callback: true keeps the element. Left empty, every element is kept.
template <class T>
using TypeMethodeFiltre = std::function<bool(const T& X)>;

template <class T, class Ordre = TOrdreNaturel<T>>
requires OrdreDe<Ordre, T>
class TypeEnsemble : public TStockageValeurs<T> {
  using Base = TStockageValeurs<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TOrdre = Ordre;
  using TFiltre = TypeMethodeFiltre<T>;
  using Base::Delete;

  bool Contains(const T& X) const {
    int32_t p;
    return FCount > 0 && Dichotomy(X, p, 0);
  }
  bool FindPos(const T& X, int32_t& APos) const { return Dichotomy(X, APos, 0); }
  // Binary search among positions ABorneInf to Count-1: true with X's position, or false with the position
  // where X would be inserted.
  bool Dichotomy(const T& X, int32_t& AOuInserer, int32_t ABorneInf) const {
    return ChercherDichotomie(
        ABorneInf, FCount, [&](int32_t i) { return Ordre::Comparer(this->GetVal(i), X); }, AOuInserer);
  }

  // The elements the filter keeps, ascending, from ADebut up to, not including, AApresFin (0 meaning the end).
  TDynArray<T> GetItems(int32_t ADebut, int32_t AApresFin, const TFiltre& AFiltre = {}) const {
    TDynArray<T> resultat;
    const int32_t fin = this->NormaliserFin(AApresFin);
    for (int32_t i = this->Normaliser(ADebut); i < fin; ++i)
      if (!AFiltre || AFiltre(this->GetVal(i))) resultat.push_back(this->GetVal(i));
    return resultat;
  }
  TDynArray<T> GetItems(const TFiltre& AFiltre) const { return GetItems(0, 0, AFiltre); }
  TypeEnsemble Extract(int32_t ADebut, int32_t AApresFin, const TFiltre& AFiltre = {}) const {
    TypeEnsemble resultat;
    resultat.Remplacer(GetItems(ADebut, AApresFin, AFiltre));
    return resultat;
  }
  TypeEnsemble Extract(const TFiltre& AFiltre) const { return Extract(0, 0, AFiltre); }

  // Inserts X at its place unless present; true when added. Values arriving in order are appended.
  bool Add(const T& X) {
    if (FCount == 0 || Ordre::Comparer(this->GetVal(FCount - 1), X) < 0) {
      this->AjouterEnFin(X);
      return true;
    }
    int32_t p;
    if (Dichotomy(X, p, 0)) return false;
    this->InsererUn(p, X);
    return true;
  }
  // Union with another set; returns how many values were added.
  int32_t Add(const TypeEnsemble& AListe) {
    const int32_t avant = FCount;
    *this = *this + AListe;
    return FCount - avant;
  }
  int32_t Add(TTableauOuvert<T> AValeurs) { return Add(DepuisTableau(AValeurs)); }
  // Add of each value in turn (any order, duplicates allowed).
  void AddNotSorted(TTableauOuvert<T> AValeurs) {
    for (const T& x : AValeurs) Add(x);
  }
  // The set becomes the array's distinct values.
  void Assign(TTableauOuvert<T> AValeurs) {
    std::vector<T> copie(AValeurs.begin(), AValeurs.end());
    FCount = 0;
    this->Privee().resize(copie.size());
    for (const T& x : copie) Add(x);
  }

  // Removes X when present; true when it was.
  bool Remove(const T& X) {
    int32_t p;
    if (FCount == 0 || !Dichotomy(X, p, 0)) return false;
    Base::Delete(p);
    return true;
  }
  // Removes the array's values that are present; returns how many were removed.
  int32_t Remove(TTableauOuvert<T> AValeurs) { return Remove(DepuisTableau(AValeurs)); }
  // Difference with another set; returns how many values were removed.
  int32_t Remove(const TypeEnsemble& AListe) {
    const int32_t avant = FCount;
    if (FCount > 0 && AListe.FCount > 0) *this = *this - AListe;
    return avant - FCount;
  }
  void Intersect(const TypeEnsemble& AListe) { *this = *this * AListe; }
  void Intersect(TTableauOuvert<T> AValeurs) { Intersect(DepuisTableau(AValeurs)); }
  bool Intersects(const TypeEnsemble& AListe) const {
    int32_t i = 0, j = 0;
    while (i < FCount && j < AListe.FCount) {
      const int c = Ordre::Comparer(this->GetVal(i), AListe.GetVal(j));
      if (c == 0) return true;
      c < 0 ? ++i : ++j;
    }
    return false;
  }
  bool Intersects(TTableauOuvert<T> AValeurs) const {
    return std::any_of(AValeurs.begin(), AValeurs.end(), [&](const T& x) { return Contains(x); });
  }

  // True when the array holds exactly the set's elements, ascending.
  bool IsEqual(TTableauOuvert<T> AValeurs) const {
    if (AValeurs.Longueur() != FCount) return false;
    for (int32_t i = 0; i < FCount; ++i)
      if (!Ordre::Egal(this->GetVal(i), AValeurs[static_cast<size_t>(i)])) return false;
    return true;
  }

  friend bool operator==(const TypeEnsemble& A1, const TypeEnsemble& A2) { return CompareTotal(A1, A2) == 0; }
  // Inclusion: A1 is a subset of A2 (each search starts where the previous one stopped).
  friend bool operator<=(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    if (A1.FCount > A2.FCount) return false;
    int32_t p = 0;
    for (int32_t i = 0; i < A1.FCount; ++i)
      if (!A2.Dichotomy(A1.GetVal(i), p, p)) return false;
    return true;
  }
  friend bool operator<(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A1.FCount < A2.FCount && A1 <= A2; }
  friend bool operator>=(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 <= A1; }
  friend bool operator>(const TypeEnsemble& A1, const TypeEnsemble& A2) { return A2 < A1; }

  // Union.
  friend TypeEnsemble operator+(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1, A2, GarderA1 | GarderA2 | GarderCommuns);
  }
  // Difference: A1 without A2.
  friend TypeEnsemble operator-(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    std::vector<T> r;
    r.reserve(static_cast<size_t>(A1.FCount));
    int32_t p = 0;
    for (int32_t i = 0; i < A1.FCount; ++i)
      if (!A2.Dichotomy(A1.GetVal(i), p, p)) r.push_back(A1.GetVal(i));
    return Resultat(std::move(r));
  }
  // Intersection.
  friend TypeEnsemble operator*(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1, A2, GarderCommuns);
  }
  // Symmetric difference: the values in one operand only.
  friend TypeEnsemble operator^(const TypeEnsemble& A1, const TypeEnsemble& A2) {
    return Fusion(A1, A2, GarderA1 | GarderA2);
  }

  // A total order over sets: by count first (the difference of the counts), then element by element.
  static int32_t CompareTotal(const TypeEnsemble& AEns1, const TypeEnsemble& AEns2) {
    if (AEns1.FCount != AEns2.FCount) return AEns1.FCount - AEns2.FCount;
    for (int32_t i = 0; i < AEns1.FCount; ++i) {
      const int c = Ordre::Comparer(AEns1.GetVal(i), AEns2.GetVal(i));
      if (c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
  }

 private:
  // What a merge of two sorted sets keeps: the values of A1 only, of A2 only, of both.
  enum : unsigned { GarderA1 = 1, GarderA2 = 2, GarderCommuns = 4 };
  static TypeEnsemble Fusion(const TypeEnsemble& A1, const TypeEnsemble& A2, unsigned garder) {
    std::vector<T> r;
    r.reserve(static_cast<size_t>(garder == GarderCommuns ? std::min(A1.FCount, A2.FCount) : A1.FCount + A2.FCount));
    const T* const x = A1.Donnees();
    const T* const y = A2.Donnees();
    int32_t i = 0, j = 0;
    while (i < A1.FCount && j < A2.FCount) {
      const int c = Ordre::Comparer(x[i], y[j]);
      if (c < 0) {
        if (garder & GarderA1) r.push_back(x[i]);
        ++i;
      } else if (c > 0) {
        if (garder & GarderA2) r.push_back(y[j]);
        ++j;
      } else {
        if (garder & GarderCommuns) r.push_back(x[i]);
        ++i;
        ++j;
      }
    }
    if (garder & GarderA1) r.insert(r.end(), x + i, x + A1.FCount);
    if (garder & GarderA2) r.insert(r.end(), y + j, y + A2.FCount);
    return Resultat(std::move(r));
  }
  static TypeEnsemble Resultat(std::vector<T> items) {
    TypeEnsemble e;
    e.Remplacer(std::move(items));
    return e;
  }
  static TypeEnsemble DepuisTableau(TTableauOuvert<T> AValeurs) {
    TypeEnsemble e;
    e.AddNotSorted(AValeurs);
    return e;
  }
};

}  // namespace korvo
