// TTemplateMapping<K, V>: the value-semantics dictionary record with unique keys, slot reuse, an optional
// reverse lookup by value and snapshot iterators, from which every mapping record is declared.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Dichotomie.h"
#include "Librairies/Conteneurs/OrdreNaturel.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

template <class K, class V, class OrdreCle = TOrdreNaturel<K>, class OrdreValeur = TOrdreNaturel<V>>
requires OrdreDe<OrdreCle, K> && OrdreDe<OrdreValeur, V>
class TTemplateMapping {
 public:
  struct TAssoc {
    K Cle{};
    V Valeur{};
  };
  using TTabAssocs = std::vector<TAssoc>;
  using TTabIndex = std::vector<int32_t>;

  // A walk over the pairs as they were when it was created, in key order or (with the reverse lookup) in value
  // order, forward or reverse. Current gives the key (TIterateurMappingClef) or the value (TIterateurMappingValeur).
  class TIterateurMapping {
   public:
    TIterateurMapping(const TTemplateMapping& AMapping, bool ATriParValeur, bool AReverse)
        : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
          FAssocs(AMapping.Assocs),
          FReverse(AReverse) {
      FIndexCourant = AReverse ? AMapping.Count() : -1;
      FLimIndex = AReverse ? 0 : AMapping.Count() - 1;
    }
    bool MoveNext() {
      if (FIndexCourant == FLimIndex) return false;
      FIndexCourant += FReverse ? -1 : 1;
      return true;
    }

   protected:
    const TAssoc& Courant() const {
      return (*FAssocs)[static_cast<size_t>((*FIndex)[static_cast<size_t>(FIndexCourant)])];
    }

   private:
    std::shared_ptr<TTabIndex> FIndex;
    std::shared_ptr<TTabAssocs> FAssocs;
    int32_t FLimIndex = 0;
    int32_t FIndexCourant = -1;
    bool FReverse;
  };

  // Range-for support: for (K k : *mapping.Keys(false, false)).
  template <class It>
  struct TPlage {
    It* FIt;
    bool operator!=(std::default_sentinel_t) const { return FAvance; }
    void operator++() { FAvance = FIt->MoveNext(); }
    auto operator*() const { return FIt->Current(); }
    bool FAvance = true;
  };

  class TIterateurMappingClef : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    K Current() const { return this->Courant().Cle; }
    TPlage<TIterateurMappingClef> begin() { return {this, this->MoveNext()}; }
    std::default_sentinel_t end() const { return {}; }
  };
  class TIterateurMappingValeur : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;
    V Current() const { return this->Courant().Valeur; }
    TPlage<TIterateurMappingValeur> begin() { return {this, this->MoveNext()}; }
    std::default_sentinel_t end() const { return {}; }
  };

  void Init(bool AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // The counts return to 0 and the freed-slot stack is released; the other arrays keep their storage.
  void Clear() {
    Trous = std::make_shared<TTabIndex>();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  void Assign(const TTemplateMapping& ASource) {
    if (this == &ASource) return;
    const bool inverse = ASource.AvecLookupInverse;
    const TTemplateMapping source = ASource;  // shares; the copies below are private
    AvecLookupInverse = inverse;
    Clear();
    Assocs = std::make_shared<TTabAssocs>(*source.Assocs);
    Trous = std::make_shared<TTabIndex>(*source.Trous);
    IndexParCle = std::make_shared<TTabIndex>(*source.IndexParCle);
    IndexParValeur = std::make_shared<TTabIndex>(*source.IndexParValeur);
    NbAssocs = source.NbAssocs;
    NbAssocsIndexees = source.NbAssocsIndexees;
  }

  V GetValue(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? Slot(p).Valeur : V{};
  }
  bool TryGetValue(const K& ACle, V& AValeur) const {
    int32_t p;
    if (!ChercherCle(ACle, p)) return false;
    AValeur = Slot(p).Valeur;
    return true;
  }
  void SetValue(const K& ACle, const V& AValeur) {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      Inserer(p, ACle, AValeur);
      return;
    }
    const int32_t slot = (*IndexParCle)[static_cast<size_t>(p)];
    if (!AvecLookupInverse) {
      Privee(Assocs)[static_cast<size_t>(slot)].Valeur = AValeur;
      return;
    }
    const int32_t pv = PositionValeur(ACle, Slot(p).Valeur);
    Retirer(IndexParCle, p);
    Retirer(IndexParValeur, pv);
    --NbAssocsIndexees;
    Privee(Assocs)[static_cast<size_t>(slot)].Valeur = AValeur;
    ChercherCle(ACle, p);
    const int32_t nv = PositionValeur(ACle, AValeur);
    Placer(IndexParCle, p, slot);
    Placer(IndexParValeur, nv, slot);
    ++NbAssocsIndexees;
  }
  void DelKey(const K& ACle) {
    int32_t p;
    if (!ChercherCle(ACle, p)) return;
    const int32_t slot = (*IndexParCle)[static_cast<size_t>(p)];
    const int32_t pv = AvecLookupInverse ? PositionValeur(ACle, Slot(p).Valeur) : -1;
    Retirer(IndexParCle, p);
    if (AvecLookupInverse) Retirer(IndexParValeur, pv);
    --NbAssocsIndexees;
    Privee(Assocs)[static_cast<size_t>(slot)].Valeur = V{};
    const auto haut = static_cast<size_t>(NbAssocs - NbAssocsIndexees - 1);
    TTabIndex& trous = Privee(Trous);
    if (trous.size() <= haut) trous.resize(haut + 10);
    trous[haut] = slot;
  }
  bool HasKey(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p);
  }
  // The smallest key holding the value (needs the reverse lookup).
  bool HasValue(const V& AValeur, K& ACle) const {
    int32_t p;
    if (!ChercherPremierDichotomie(
            0, NbAssocsIndexees, [&](int32_t i) { return OrdreValeur::Comparer(SlotValeur(i).Valeur, AValeur); }, p))
      return false;
    ACle = SlotValeur(p).Cle;
    return true;
  }
  bool HasValue(const V& AValeur) const {
    K cle;
    return HasValue(AValeur, cle);
  }

  std::unique_ptr<TIterateurMappingClef> Keys(bool ATriParValeur, bool AReverse) const {
    return std::make_unique<TIterateurMappingClef>(*this, ATriParValeur, AReverse);
  }
  std::unique_ptr<TIterateurMappingValeur> Values(bool ATriParValeur, bool AReverse) const {
    return std::make_unique<TIterateurMappingValeur>(*this, ATriParValeur, AReverse);
  }

  int32_t Count() const { return NbAssocsIndexees; }
  // The pair at a position of the key order, or of the value order (which needs the reverse lookup: without it
  // the key order is read, as the iterators do). ERangeError outside 0 to Count - 1.
  K KeyOfIndex(int32_t AIndice, bool AParValeur) const {
    VerifierPosition(AIndice);
    return AParValeur && AvecLookupInverse ? SlotValeur(AIndice).Cle : Slot(AIndice).Cle;
  }
  V ValueOfIndex(int32_t AIndice, bool AParValeur) const {
    VerifierPosition(AIndice);
    return AParValeur && AvecLookupInverse ? SlotValeur(AIndice).Valeur : Slot(AIndice).Valeur;
  }

  // Mappings whose values are lists (TypeListe...). AddTo appends the item to the key's list, creating the
  // association with a one-item list; RemoveOf removes every occurrence and keeps the association, even empty.
  template <class E>
  requires requires(V& v, const E& e) { v.Append(e); }
  void AddTo(const K& ACle, const E& AItem) {
    ModifierValeur(
        ACle, [&](V& v) { v.Append(AItem); }, true);
  }
  template <class E>
  requires requires(V& v, const E& e) { v.RemoveAll(e); }
  void RemoveOf(const K& ACle, const E& AItem) {
    ModifierValeur(
        ACle, [&](V& v) { v.RemoveAll(AItem); }, false);
  }
  // The key's items, empty when the key is absent.
  template <class W = V>
  requires requires(const W& v) { v.Items(); }
  auto GetItems(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? Slot(p).Valeur.Items() : W{}.Items();
  }
  template <class E>
  requires requires(const V& v, const E& e) { v.Contains(e); }
  bool Contains(const K& ACle, const E& AItem) const {
    int32_t p;
    return ChercherCle(ACle, p) && Slot(p).Valeur.Contains(AItem);
  }
  int32_t IndexOf(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p) ? p : -1;
  }

  // The record's fields, shared between copies until one of them writes.
  std::shared_ptr<TTabAssocs> Assocs = std::make_shared<TTabAssocs>();
  std::shared_ptr<TTabIndex> Trous = std::make_shared<TTabIndex>();
  std::shared_ptr<TTabIndex> IndexParCle = std::make_shared<TTabIndex>();
  std::shared_ptr<TTabIndex> IndexParValeur = std::make_shared<TTabIndex>();
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;

 private:
  const TAssoc& Slot(int32_t p) const { return (*Assocs)[static_cast<size_t>((*IndexParCle)[static_cast<size_t>(p)])]; }
  const TAssoc& SlotValeur(int32_t p) const {
    return (*Assocs)[static_cast<size_t>((*IndexParValeur)[static_cast<size_t>(p)])];
  }
  void VerifierPosition(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NbAssocsIndexees) ErreurEtendue();
  }
  // Changes the key's value in place (through a removal and a new insertion with the reverse lookup, whose order
  // depends on the value); an absent key gets a zero value changed the same way when ACreer. A slot left by Clear
  // keeps its former value's storage: emptied, it takes the new value without allocating.
  template <class F>
  void ModifierValeur(const K& ACle, F modifier, bool ACreer) {
    int32_t p;
    if (!ChercherCle(ACle, p)) {
      if (!ACreer) return;
      const int32_t slot = NouvelEmplacement();
      TAssoc& a = Privee(Assocs)[static_cast<size_t>(slot)];
      a.Cle = ACle;
      if constexpr (requires(V & v) { v.Clear(); })
        a.Valeur.Clear();
      else
        a.Valeur = V{};
      modifier(a.Valeur);
      Indexer(p, slot);
    } else if (AvecLookupInverse) {
      V valeur = Slot(p).Valeur;
      modifier(valeur);
      SetValue(ACle, valeur);
    } else {
      modifier(Privee(Assocs)[static_cast<size_t>((*IndexParCle)[static_cast<size_t>(p)])].Valeur);
    }
  }
  template <class A>
  static A& Privee(std::shared_ptr<A>& tableau) {
    if (tableau.use_count() > 1) tableau = std::make_shared<A>(*tableau);
    return *tableau;
  }

  bool ChercherCle(const K& ACle, int32_t& APos) const {
    return ChercherDichotomie(
        0, NbAssocsIndexees, [&](int32_t i) { return OrdreCle::Comparer(Slot(i).Cle, ACle); }, APos);
  }
  // Position of the pair in the value index (value, then key): its place or where it would go.
  int32_t PositionValeur(const K& ACle, const V& AValeur) const {
    int32_t p;
    ChercherDichotomie(
        0, NbAssocsIndexees,
        [&](int32_t i) {
          const TAssoc& a = SlotValeur(i);
          const int c = OrdreValeur::Comparer(a.Valeur, AValeur);
          return c != 0 ? c : OrdreCle::Comparer(a.Cle, ACle);
        },
        p);
    return p;
  }
  void Placer(std::shared_ptr<TTabIndex>& index, int32_t pos, int32_t slot) {
    TTabIndex& t = Privee(index);
    if (static_cast<int32_t>(t.size()) <= NbAssocsIndexees) t.resize(t.size() + 10);
    std::move_backward(t.begin() + pos, t.begin() + NbAssocsIndexees, t.begin() + NbAssocsIndexees + 1);
    t[static_cast<size_t>(pos)] = slot;
  }
  void Retirer(std::shared_ptr<TTabIndex>& index, int32_t pos) {
    TTabIndex& t = Privee(index);
    std::move(t.begin() + pos + 1, t.begin() + NbAssocsIndexees, t.begin() + pos);
  }
  // The slot of a new association: the last freed one, or a new one at the end.
  int32_t NouvelEmplacement() {
    if (NbAssocs > NbAssocsIndexees) return (*Trous)[static_cast<size_t>(NbAssocs - NbAssocsIndexees - 1)];
    const int32_t slot = NbAssocs;
    TTabAssocs& a = Privee(Assocs);
    if (static_cast<int32_t>(a.size()) <= slot) a.resize(a.size() + 10);
    ++NbAssocs;
    return slot;
  }
  // Puts a slot holding its new association at key position APos (and at its place in the value order).
  void Indexer(int32_t APos, int32_t slot) {
    const TAssoc& a = (*Assocs)[static_cast<size_t>(slot)];
    const int32_t pv = AvecLookupInverse ? PositionValeur(a.Cle, a.Valeur) : 0;
    Placer(IndexParCle, APos, slot);
    if (AvecLookupInverse) Placer(IndexParValeur, pv, slot);
    ++NbAssocsIndexees;
  }
  void Inserer(int32_t APos, const K& ACle, const V& AValeur) {
    const int32_t slot = NouvelEmplacement();
    Privee(Assocs)[static_cast<size_t>(slot)] = TAssoc{ACle, AValeur};
    Indexer(APos, slot);
  }
};

}  // namespace korvo
