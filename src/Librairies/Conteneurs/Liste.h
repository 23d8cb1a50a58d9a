// TypeListe<T, Ordre>: the ordered, growable list of values with copy-on-write storage from which every list
// record (TypeListeCardinal, TypeListeString, ...) is declared.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/OrdreNaturel.h"
#include "Librairies/Conteneurs/StockageValeurs.h"

namespace korvo {

// Comparison callback of sorting: negative when X sorts before Y, 0 when equal, positive after. Left empty,
// the natural order of the list is used.
template <class T>
using TypeMethodeComparaisonListe = std::function<int32_t(const T& X, const T& Y)>;

template <class T, class Ordre = TOrdreNaturel<T>>
requires OrdreDe<Ordre, T>
class TypeListe : public TStockageValeurs<T> {
  using Base = TStockageValeurs<T>;
  using Base::FCount;
  using Base::FItems;

 public:
  using TOrdre = Ordre;
  using TComparaison = TypeMethodeComparaisonListe<T>;
  using Base::Delete;

  // Writes the element at a position (negative counts from the end); ERangeError outside the list.
  void SetValVerifiee(int32_t APos, T X) {
    const int32_t p = this->Normaliser(APos);
    if (p < 0 || p >= FCount) ErreurEtendue();
    this->Privee()[static_cast<size_t>(p)] = std::move(X);
  }

  // The list becomes a private copy of the array.
  void SetItems(TTableauOuvert<T> ASource) { this->Remplacer(std::vector<T>(ASource.begin(), ASource.end())); }

  bool Contains(const T& X) const { return IndexOf(X, 0) >= 0; }
  bool Find(const T& X, int32_t& AIndex) const {
    AIndex = IndexOf(X, 0);
    return AIndex >= 0;
  }
  // First position from ADebut holding X; -(Count + 1) when none.
  int32_t IndexOf(const T& X, int32_t ADebut = 0) const {
    for (int32_t i = std::max(this->Normaliser(ADebut), 0); i < FCount; ++i)
      if (Ordre::Egal(this->GetVal(i), X)) return i;
    return -(FCount + 1);
  }
  // Last position before AApresFin (0 meaning the end) holding X; -(Count + 1) when none.
  int32_t LastIndexOf(const T& X, int32_t AApresFin = 0) const {
    for (int32_t i = std::min(this->NormaliserFin(AApresFin), FCount) - 1; i >= 0; --i)
      if (Ordre::Egal(this->GetVal(i), X)) return i;
    return -(FCount + 1);
  }

  // True when the array holds the list's elements, in order.
  bool IsEqual(TTableauOuvert<T> AValeurs) const {
    if (AValeurs.Longueur() != FCount) return false;
    for (int32_t i = 0; i < FCount; ++i)
      if (!Ordre::Egal(this->GetVal(i), AValeurs[static_cast<size_t>(i)])) return false;
    return true;
  }
  friend bool operator==(const TypeListe& AListe1, const TypeListe& AListe2) {
    if (AListe1.FCount != AListe2.FCount) return false;
    for (int32_t i = 0; i < AListe1.FCount; ++i)
      if (!Ordre::Egal(AListe1.GetVal(i), AListe2.GetVal(i))) return false;
    return true;
  }
  // A new list: the elements of AListe1 then those of AListe2, in storage of exactly that length.
  friend TypeListe operator+(const TypeListe& AListe1, const TypeListe& AListe2) {
    std::vector<T> items;
    items.reserve(static_cast<size_t>(AListe1.FCount + AListe2.FCount));
    for (const T& x : AListe1) items.push_back(x);
    for (const T& x : AListe2) items.push_back(x);
    TypeListe resultat;
    resultat.Remplacer(std::move(items));
    return resultat;
  }

  void Append(T X) { this->AjouterEnFin(std::move(X)); }
  void Append(TTableauOuvert<T> AValeurs) {
    for (const T& x : AValeurs) this->AjouterEnFin(x);
  }
  // Appends another list's elements (taken first, so a list appended to itself is doubled).
  void Append(const TypeListe& AListe) { Append(TTableauOuvert<T>(AListe.Items())); }

  // Appends the values not already in the list, in ascending order; a value absent from the list and
  // repeated in the array is appended as often as it occurs.
  void AddNoDup(TTableauOuvert<T> AValeurs) {
    const auto avant = [](const T& a, const T& b) { return Ordre::Comparer(a, b) < 0; };
    std::vector<T> liste = this->Items();
    std::vector<T> valeurs(AValeurs.begin(), AValeurs.end());
    std::sort(liste.begin(), liste.end(), avant);
    std::sort(valeurs.begin(), valeurs.end(), avant);
    size_t k = 0;
    for (const T& v : valeurs) {
      while (k < liste.size() && Ordre::Comparer(liste[k], v) < 0) ++k;
      if (k == liste.size() || !Ordre::Egal(liste[k], v)) Append(v);
    }
  }

  // Inserts at a position from 0 to Count (Count appends; negative counts from the end).
  void Insert(int32_t APos, T X) { this->InsererUn(this->Normaliser(APos), std::move(X)); }
  void Insert(int32_t APos, TTableauOuvert<T> AValeurs) {
    const int32_t p = this->Normaliser(APos);
    std::vector<T> copie(AValeurs.begin(), AValeurs.end());  // the array may be this list's own storage
    std::vector<T>& items = this->OuvrirTrou(p, static_cast<int32_t>(copie.size()));
    std::move(copie.begin(), copie.end(), items.begin() + p);
  }
  void Insert(int32_t APos, const TypeListe& AListe) { Insert(APos, TTableauOuvert<T>(AListe.Items())); }

  // Moves the element at APos1 to APos2, shifting those between by one; positions are not normalised.
  void MovePos(int32_t APos1, int32_t APos2) {
    if (APos1 == APos2) return;
    std::vector<T>& items = this->Privee();
    if (APos1 < APos2)
      std::rotate(items.begin() + APos1, items.begin() + APos1 + 1, items.begin() + APos2 + 1);
    else
      std::rotate(items.begin() + APos2, items.begin() + APos1, items.begin() + APos1 + 1);
  }

  // Removes the elements at the given ascending positions (a position met out of order stays).
  void Delete(TTableauOuvert<int32_t> APositions) {
    if (APositions.empty()) return;
    std::vector<T> restants;
    restants.reserve(static_cast<size_t>(FCount));
    size_t curseur = 0;
    for (int32_t j = 0; j < FCount; ++j) {
      if (curseur < APositions.size() && APositions[curseur] == j)
        ++curseur;
      else
        restants.push_back(this->GetVal(j));
    }
    ReconstruireAvec(std::move(restants));
  }

  // Removes the first (or last) occurrence of X; returns its position, negative when absent.
  int32_t RemoveOnce(const T& X, bool AFromEnd = false) {
    const int32_t p = AFromEnd ? LastIndexOf(X, 0) : IndexOf(X, 0);
    if (p >= 0) Base::Delete(p);
    return p;
  }
  // RemoveOnce for each value of the array in turn.
  void RemoveEvery(TTableauOuvert<T> AValeurs, bool AFromEnd = false) {
    for (const T& x : AValeurs) RemoveOnce(x, AFromEnd);
  }
  // Removes every occurrence of X; returns how many were removed.
  int32_t RemoveAll(const T& X) {
    std::vector<T> restants;
    for (const T& e : *this)
      if (!Ordre::Egal(e, X)) restants.push_back(e);
    const int32_t retires = FCount - static_cast<int32_t>(restants.size());
    if (retires > 0) ReconstruireAvec(std::move(restants));
    return retires;
  }

  // The list becomes the array's elements (storage released, then appended one by one).
  void Assign(TTableauOuvert<T> AValeurs) {
    std::vector<T> copie(AValeurs.begin(), AValeurs.end());
    this->Init();
    for (T& x : copie) this->AjouterEnFin(std::move(x));
  }
  // The list becomes a copy of another: its count and a private copy of its whole storage.
  void Assign(const TypeListe& AListe) {
    if (this == &AListe) return;
    FCount = AListe.FCount;
    FItems = AListe.FItems ? std::make_shared<std::vector<T>>(*AListe.FItems) : nullptr;
  }

  void SortInPlace(const TComparaison& AComp = {}) {
    if (FCount < 2) return;
    std::vector<T>& items = this->Privee();
    auto comparer = [&](int32_t i, int32_t p) { return Comparer(AComp, items[size_t(i)], items[size_t(p)]); };
    auto echanger = [&](int32_t i, int32_t j) { std::swap(items[size_t(i)], items[size_t(j)]); };
    TriRapide(0, FCount - 1, comparer, echanger);
  }
  // The permutation of positions that sorts the list; the list is unchanged.
  TIntegerDynArray GetSort(const TComparaison& AComp = {}) const {
    TIntegerDynArray ordre(static_cast<size_t>(FCount));
    for (int32_t i = 0; i < FCount; ++i) ordre[size_t(i)] = i;
    if (FCount < 2) return ordre;
    auto comparer = [&](int32_t i, int32_t p) {
      return Comparer(AComp, this->GetVal(ordre[size_t(i)]), this->GetVal(ordre[size_t(p)]));
    };
    auto echanger = [&](int32_t i, int32_t j) { std::swap(ordre[size_t(i)], ordre[size_t(j)]); };
    TriRapide(0, FCount - 1, comparer, echanger);
    return ordre;
  }
  // The list becomes the elements at the given positions, in the array's order.
  void ApplyIndex(TTableauOuvert<int32_t> APositions) {
    std::vector<T> items;
    items.reserve(APositions.size());
    for (int32_t p : APositions) items.push_back(this->GetVal(p));
    this->Remplacer(std::move(items));
  }

  // The elements joined, the separator placed before an element only when the text so far is not empty.
  // (A member template, so that explicit instantiations of other lists leave it out.)
  template <class U = T>
  requires std::same_as<U, std::string> std::string Joindre(std::string_view ASeparateur = ", ")
  const {
    std::string texte;
    for (const std::string& e : *this) {
      if (!texte.empty()) texte += ASeparateur;
      texte += e;
    }
    return texte;
  }

 private:
  static int32_t Comparer(const TComparaison& AComp, const T& X, const T& Y) {
    return AComp ? AComp(X, Y) : Ordre::Comparer(X, Y);
  }
  void ReconstruireAvec(std::vector<T> restants) {
    const int32_t n = static_cast<int32_t>(restants.size());
    std::vector<T>& items = this->Privee();
    std::move(restants.begin(), restants.end(), items.begin());
    std::fill(items.begin() + n, items.begin() + FCount, T{});
    FCount = n;
  }
};

// Lists as ordered values (mapping values): the shorter first, then element by element in the list's order.
template <class L>
struct TOrdreListe {
  static int Comparer(const L& a, const L& b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count() ? -1 : 1;
    for (int32_t i = 0; i < a.Count(); ++i) {
      const int c = L::TOrdre::Comparer(a.GetVal(i), b.GetVal(i));
      if (c != 0) return c < 0 ? -1 : 1;
    }
    return 0;
  }
  static bool Egal(const L& a, const L& b) { return a == b; }
};

}  // namespace korvo
