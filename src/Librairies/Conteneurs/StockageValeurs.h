// Shared, copy-on-write storage of the value containers (lists and sorted sets): count, growth, snapshot
// iterators, checked reads, removals and the quicksort they use.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

// Dynamic arrays: the storage and the results of the containers.
template <class T>
using TDynArray = std::vector<T>;
using TCardinalDynArray = TDynArray<uint32_t>;
using TIntegerDynArray = TDynArray<int32_t>;
using TObjectDynArray = TDynArray<TObjet*>;
using TStringDynArray = TDynArray<std::string>;
using TDoubleDynArray = TDynArray<double>;

// An open array argument: any contiguous sequence of T, or a braced list {a, b, c}.
template <class T>
class TTableauOuvert : public std::span<const T> {
 public:
  using std::span<const T>::span;
  TTableauOuvert(std::initializer_list<T> l) : std::span<const T>(l.begin(), l.size()) {}
  TTableauOuvert(const std::vector<T>& v) : std::span<const T>(v.data(), v.size()) {}
  int32_t Longueur() const { return static_cast<int32_t>(this->size()); }
};

// A walk over a snapshot of the storage: it holds its own reference, so writes to the container during the
// walk (which make the container's storage private first) never change what it visits.
template <class T>
class TCurseurValeurs {
 public:
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  TCurseurValeurs() = default;
  TCurseurValeurs(std::shared_ptr<const std::vector<T>> items, int32_t index, int32_t pas)
      : FItems(std::move(items)), FIndex(index), FPas(pas) {}
  const T& operator*() const { return (*FItems)[static_cast<size_t>(FIndex)]; }
  TCurseurValeurs& operator++() {
    FIndex += FPas;
    return *this;
  }
  TCurseurValeurs operator++(int) {
    TCurseurValeurs avant = *this;
    FIndex += FPas;
    return avant;
  }
  bool operator==(const TCurseurValeurs& autre) const { return FIndex == autre.FIndex; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  int32_t FIndex = 0;
  int32_t FPas = 1;
};

// Forward iterator record: MoveNext answers whether elements remain, GetCurrent returns one and moves on.
template <class T>
class TIterateurFwd {
 public:
  TIterateurFwd(std::shared_ptr<const std::vector<T>> items, int32_t count)
      : FItems(std::move(items)), FLimIndex(count) {}
  bool MoveNext() const { return FIndexCourant != FLimIndex; }
  const T& GetCurrent() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }
  TCurseurValeurs<T> begin() const { return {FItems, FIndexCourant, 1}; }
  TCurseurValeurs<T> end() const { return {nullptr, FLimIndex, 1}; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  int32_t FLimIndex;
  int32_t FIndexCourant = 0;
};

// Reverse iterator record, last element first; usable directly in a range-for.
template <class T>
class TIterateurRev {
 public:
  TIterateurRev(std::shared_ptr<const std::vector<T>> items, int32_t count)
      : FItems(std::move(items)), FIndexCourant(count) {}
  bool MoveNext() {
    if (FIndexCourant == 0) return false;
    --FIndexCourant;
    return true;
  }
  const T& GetCurrent() const { return (*FItems)[static_cast<size_t>(FIndexCourant)]; }
  TIterateurRev GetEnumerator() const { return *this; }
  TCurseurValeurs<T> begin() const { return {FItems, FIndexCourant - 1, -1}; }
  TCurseurValeurs<T> end() const { return {nullptr, -1, -1}; }

 private:
  std::shared_ptr<const std::vector<T>> FItems;
  int32_t FIndexCourant;
};

// The quicksort of the containers (not stable): `comparer(i, p)` compares the element at i with the pivot's at p,
// `echanger(i, j)` swaps two elements. The pivot is tracked by position and follows the swaps.
template <class Comparer, class Echanger>
void TriRapide(int32_t L, int32_t R, Comparer& comparer, Echanger& echanger) {
  int32_t i;
  do {
    i = L;
    int32_t j = R;
    int32_t p = static_cast<int32_t>((static_cast<uint32_t>(L) + static_cast<uint32_t>(R)) >> 1);
    do {
      while (comparer(i, p) < 0) ++i;
      while (comparer(j, p) > 0) --j;
      if (i <= j) {
        if (i != j) {
          echanger(i, j);
          if (p == i)
            p = j;
          else if (p == j)
            p = i;
        }
        ++i;
        --j;
      }
    } while (i <= j);
    if (L < j) TriRapide(L, j, comparer, echanger);
    L = i;
  } while (i < R);
}

// Count and shared storage of a container; the storage's length is the capacity. Every write makes the
// storage private first; reads leave it shared.
template <class T>
class TStockageValeurs {
 public:
  using TElement = T;

  TStockageValeurs() = default;
  TStockageValeurs(const TStockageValeurs&) = default;
  TStockageValeurs& operator=(const TStockageValeurs&) = default;
  // A moved-from container is the empty one.
  TStockageValeurs(TStockageValeurs&& autre) noexcept
      : FCount(std::exchange(autre.FCount, 0)), FItems(std::move(autre.FItems)) {}
  TStockageValeurs& operator=(TStockageValeurs&& autre) noexcept {
    if (this != &autre) {
      FCount = std::exchange(autre.FCount, 0);
      FItems = std::move(autre.FItems);
    }
    return *this;
  }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FItems ? static_cast<int32_t>(FItems->size()) : 0; }
  bool EstVide() const { return FCount == 0; }

  TIterateurFwd<T> GetEnumerator() const { return {FItems, FCount}; }
  TIterateurRev<T> Rev() const { return {FItems, FCount}; }
  TCurseurValeurs<T> begin() const { return {FItems, 0, 1}; }
  TCurseurValeurs<T> end() const { return {nullptr, FCount, 1}; }

  // The elements (nullptr when there is no storage), for reading.
  const T* Donnees() const { return FItems ? FItems->data() : nullptr; }
  // Element N, unchecked.
  const T& GetVal(int32_t N) const { return (*FItems)[static_cast<size_t>(N)]; }
  // Element at a position (negative counts from the end); ERangeError outside the container.
  const T& GetValVerifiee(int32_t APos) const {
    const int32_t p = Normaliser(APos);
    if (p < 0 || p >= FCount) ErreurEtendue();
    return GetVal(p);
  }
  const T& operator[](int32_t APos) const { return GetValVerifiee(APos); }

  // An independent copy of the elements, of length Count.
  TDynArray<T> Items() const {
    if (!FItems) return {};
    return TDynArray<T>(FItems->begin(), FItems->begin() + FCount);
  }
  // The storage itself, first cut to exactly Count elements.
  const TDynArray<T>& _ItemsByRef() {
    if (Capacite() != FCount) Grow(FCount);
    static const TDynArray<T> vide;
    return FItems ? *FItems : vide;
  }

  // Count 0, storage released.
  void Init() {
    FCount = 0;
    FItems.reset();
  }
  // Count 0, storage kept for reuse.
  void Clear() { FCount = 0; }
  // Sets the storage length; the container is cut when shorter.
  void Grow(int32_t ALength) {
    Privee().resize(static_cast<size_t>(ALength));
    if (ALength < FCount) FCount = ALength;
  }

  // Removes and returns the element at a position (negative counts from the end).
  T Delete(int32_t APos) {
    const int32_t p = Normaliser(APos);
    T valeur = std::move(Privee()[static_cast<size_t>(p)]);
    FermerTrou(p, 1);
    return valeur;
  }
  // Removes positions ADebut up to, not including, AApresFin (0 meaning the end).
  void Delete(int32_t ADebut, int32_t AApresFin) {
    const int32_t d = Normaliser(ADebut), f = NormaliserFin(AApresFin);
    if (d < f) FermerTrou(d, f - d);
  }

 protected:
  int32_t Normaliser(int32_t pos) const { return pos < 0 ? pos + FCount : pos; }
  int32_t NormaliserFin(int32_t pos) const { return pos == 0 ? FCount : Normaliser(pos); }

  // The storage made private (created when absent).
  std::vector<T>& Privee() {
    if (!FItems)
      FItems = std::make_shared<std::vector<T>>();
    else if (FItems.use_count() > 1)
      FItems = std::make_shared<std::vector<T>>(*FItems);
    return *FItems;
  }
  // Room for one more element: 8 below 8 elements, otherwise half as many again.
  std::vector<T>& PreparerAjout() {
    std::vector<T>& items = Privee();
    if (static_cast<int32_t>(items.size()) == FCount)
      items.resize(static_cast<size_t>(FCount < 8 ? 8 : FCount + FCount / 2));
    return items;
  }
  void AjouterEnFin(T valeur) { PreparerAjout()[static_cast<size_t>(FCount++)] = std::move(valeur); }
  void InsererUn(int32_t pos, T valeur) {
    std::vector<T>& items = PreparerAjout();
    std::move_backward(items.begin() + pos, items.begin() + FCount, items.begin() + FCount + 1);
    items[static_cast<size_t>(pos)] = std::move(valeur);
    ++FCount;
  }
  // Opens a gap of n empty elements at pos; a storage too short grows to exactly what is needed.
  std::vector<T>& OuvrirTrou(int32_t pos, int32_t n) {
    std::vector<T>& items = Privee();
    if (Capacite() < FCount + n) items.resize(static_cast<size_t>(FCount + n));
    std::move_backward(items.begin() + pos, items.begin() + FCount, items.begin() + FCount + n);
    std::fill(items.begin() + pos, items.begin() + pos + n, T{});
    FCount += n;
    return items;
  }
  // Closes a gap of n elements at pos; the vacated tail is emptied.
  void FermerTrou(int32_t pos, int32_t n) {
    std::vector<T>& items = Privee();
    std::move(items.begin() + pos + n, items.begin() + FCount, items.begin() + pos);
    std::fill(items.begin() + FCount - n, items.begin() + FCount, T{});
    FCount -= n;
  }
  // The container becomes the given elements, in fresh storage of exactly that length.
  void Remplacer(std::vector<T> items) {
    FCount = static_cast<int32_t>(items.size());
    FItems = std::make_shared<std::vector<T>>(std::move(items));
  }

  int32_t FCount = 0;
  std::shared_ptr<std::vector<T>> FItems;
};

}  // namespace korvo
