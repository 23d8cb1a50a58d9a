// Transactional collections of 32-bit values (numbers) or references: arrays whose changes inside a
// transaction are journalled so that a rollback brings the exact old content back.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "tables/JournalRollback.h"

namespace korvo {

template <class V>
class TCollection_Transactionnelle : public TTransactionnel<TCollection_Transactionnelle<V>, V> {
  using Base = TTransactionnel<TCollection_Transactionnelle<V>, V>;
  friend Base;

 public:
  TCollection_Transactionnelle() = default;
  virtual ~TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t Capacity() const { return static_cast<int32_t>(FItems.capacity()); }
  std::vector<V> Items() const { return FItems; }
  const V* Donnees() const { return FItems.data(); }
  V GetVal(int32_t p) const { return FItems[static_cast<size_t>(p)]; }

  V Delete(int32_t p) {
    V v = FItems[static_cast<size_t>(p)];
    FItems.erase(FItems.begin() + p);
    this->Noter(opInsert, p, v);
    return v;
  }
  void Clear() {
    if (this->FJournal) {
      std::vector<V> ancien;
      ancien.swap(FItems);
      this->SauverToutAvantVidage(std::move(ancien));
    } else {
      FItems.clear();
    }
  }
  // Resizes the storage to exactly n slots and cuts the count to it.
  void Grow(int32_t n) {
    std::vector<V> nouveau;
    nouveau.reserve(static_cast<size_t>(n));
    size_t garde = std::min(FItems.size(), static_cast<size_t>(n));
    nouveau.assign(FItems.begin(), FItems.begin() + static_cast<std::ptrdiff_t>(garde));
    FItems.swap(nouveau);
  }
  bool IsEqual(const std::vector<V>& valeurs) const { return FItems == valeurs; }

 protected:
  void InsererA(int32_t p, V v) {
    Reserver();
    FItems.insert(FItems.begin() + p, v);
    this->Noter(opDel, p, v);
  }
  void Deplacer(int32_t p, int32_t q) {
    if (p == q) return;
    V v = FItems[static_cast<size_t>(p)];
    if (p < q)
      std::memmove(&FItems[static_cast<size_t>(p)], &FItems[static_cast<size_t>(p) + 1],
                   sizeof(V) * static_cast<size_t>(q - p));
    else
      std::memmove(&FItems[static_cast<size_t>(q) + 1], &FItems[static_cast<size_t>(q)],
                   sizeof(V) * static_cast<size_t>(p - q));
    FItems[static_cast<size_t>(q)] = v;
    this->Noter(opMove, q, V{}, p);
  }
  void Affecter(int32_t p, V v) {
    V& case_ = FItems[static_cast<size_t>(p)];
    this->Noter(opSet, p, case_);
    case_ = v;
  }
  void Ajouter(V v) { InsererA(Count(), v); }
  // Replaces the content without journalling the values (the clear before it is journalled).
  void Remplacer(const V* valeurs, size_t n) {
    Clear();
    FItems.reserve(std::max(FItems.capacity(), n + 20));
    FItems.assign(valeurs, valeurs + n);
  }

  void AnnulerOperation(const typename Base::TOp& op) {
    switch (op.Genre) {
      case opInsert:
        InsererA(op.Position, op.Valeur);
        break;
      case opDel:
        Delete(op.Position);
        break;
      case opMove:
        Deplacer(op.Position, op.Position2);
        break;
      case opSet:
        Affecter(op.Position, op.Valeur);
        break;
      case opRestore:
        break;
    }
  }
  void RestaurerTout(std::vector<V>&& valeurs) { FItems = std::move(valeurs); }

  // Storage grows to 20 slots, then by half plus one.
  void Reserver() {
    size_t c = FItems.capacity();
    if (FItems.size() == c) FItems.reserve(c == 0 ? 20 : c + c / 2 + 1);
  }

  std::vector<V> FItems;
};

class TCollection_Transactionnelle_Cardinal;

struct TypeEnumerateur_Collection_Cardinal {
  const TCollection_Transactionnelle<uint32_t>* FColl;
  int32_t FPos = -1;
  uint32_t FCurrent = 0;
  bool MoveNext() {
    if (++FPos < FColl->Count()) {
      FCurrent = FColl->GetVal(FPos);
      return true;
    }
    return false;
  }
  uint32_t GetCurrent() const { return FCurrent; }
  // Range-for support.
  struct Fin {};
  TypeEnumerateur_Collection_Cardinal& begin() {
    MoveNext();
    return *this;
  }
  Fin end() const { return {}; }
  bool operator!=(Fin) const { return FPos < FColl->Count(); }
  void operator++() { MoveNext(); }
  uint32_t operator*() const { return FCurrent; }
};

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
 public:
  TypeEnumerateur_Collection_Cardinal GetEnumerator() const { return {this}; }
  // Removes the value; answers how many entries went.
  virtual int32_t Retirer(uint32_t valeur) = 0;
};

// Unsorted list of numbers.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
 public:
  void SetVal(int32_t p, uint32_t v) { Affecter(p, v); }
  void Append(uint32_t v) { Ajouter(v); }
  void Insert(int32_t p, uint32_t v) { InsererA(p, v); }
  void MovePos(int32_t p, int32_t q) { Deplacer(p, q); }
  bool Contains(uint32_t v) const;
  int32_t RemoveAll(uint32_t v);
  int32_t Retirer(uint32_t v) override { return RemoveAll(v); }
  void Assign(const std::vector<uint32_t>& valeurs) { Remplacer(valeurs.data(), valeurs.size()); }
};

// Set of distinct numbers in ascending order.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
 public:
  bool Add(uint32_t v);
  bool Contains(uint32_t v) const { return Find(v) >= 0; }
  // Position of v, or -(count + 1) when absent.
  int32_t Find(uint32_t v) const;
  bool Remove(uint32_t v);
  int32_t Retirer(uint32_t v) override { return Remove(v) ? 1 : 0; }
  // Takes ascending values; an equal neighbour is skipped, a descending pair raises ERangeError.
  void AssignSorted(const std::vector<uint32_t>& valeurs);
  // Bisection: answers found, with the position or the insertion point.
  bool Chercher(uint32_t v, int32_t& position) const;
};

// The article list of a table: references, an empty entry for a deleted number.
template <class A>
class TListeArticlesXi : public TCollection_Transactionnelle<A*> {
 public:
  A* GetVal(int32_t p) const { return this->FItems[static_cast<size_t>(p)]; }
  void SetVal(int32_t p, A* a) { this->Affecter(p, a); }
  void Append(A* a) { this->Ajouter(a); }
  A* const* Donnees() const { return this->FItems.data(); }
  // Room for n slots in all.
  void ReserverTotal(size_t n) { this->FItems.reserve(n); }
};

}  // namespace korvo
