// Computed fields of a table: a sort-position field kept in the order of a comparison (optionally listing
// each parent before its descendants), and a Boolean field kept equal to a predicate.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "tables/CustomXi.h"
#include "tables/MergeSort.h"

namespace korvo {

class IChampTri : public virtual IInterface {
  KORVO_INTERFACE(IChampTri, "{6B2E0C41-93A7-4D1B-9E55-2C7F0A8D3B16}")
 public:
  // Brings the sort-position field of every article up to date.
  virtual void Recalculer() = 0;
};

class IMajChampBool : public virtual IInterface {
  KORVO_INTERFACE(IMajChampBool, "{C1D84F2A-5E07-4B69-8A3C-7F12E9B640D5}")
 public:
  // Brings the Boolean field of every article up to date.
  virtual void Recalculer() = 0;
};

template <class T>
class TChampTri : public TObjetInterfacable, public IChampTri {
  KORVO_CLASSE(TChampTri, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IChampTri)

 public:
  TChampTri(TCustomXi<T>* xi, int32_t T::*position, TComparaisonXi<T> comparaison)
      : TObjetInterfacable(true), FXi(xi), FPosition(position), FComparaison(std::move(comparaison)) {}

  void Recalculer() override {
    if (FXi->Nombre() < 2) return;
    if (!CacheAJour()) FNumeros = FXi->Numeros().Items();
    if (!EnOrdre()) {
      TMergeSort<uint32_t>::Sort(FNumeros, [this](uint32_t a, uint32_t b) {
        int32_t c = Comparer(a, *FXi->Contenu(a), b, *FXi->Contenu(b));
        return c != 0 ? c : (a < b ? -1 : a > b ? 1 : 0);
      });
      T tampon{};
      for (size_t i = 0; i < FNumeros.size(); ++i) {
        FXi->LireArticle(FNumeros[i], tampon);
        tampon.*FPosition = static_cast<int32_t>(i + 1);
        FXi->Modifier(FNumeros[i], tampon);
      }
    }
    Apres();
  }

 protected:
  // Order of two articles (negative: a first).
  virtual int32_t Comparer(uint32_t na, const T& a, uint32_t nb, const T& b) { return FComparaison(a, b); }
  virtual void Apres() {}

  TCustomXi<T>* FXi;
  int32_t T::*FPosition;
  TComparaisonXi<T> FComparaison;
  std::vector<uint32_t> FNumeros;

 private:
  bool CacheAJour() const {
    if (FNumeros.size() != FXi->Nombre()) return false;
    for (uint32_t n : FNumeros)
      if (!FXi->ArticleExiste(n)) return false;
    return true;
  }
  bool EnOrdre() {
    for (size_t i = 1; i < FNumeros.size(); ++i) {
      uint32_t na = FNumeros[i - 1], nb = FNumeros[i];
      const T& a = *FXi->Contenu(na);
      const T& b = *FXi->Contenu(nb);
      if (!(a.*FPosition < b.*FPosition)) return false;
      int32_t c = Comparer(na, a, nb, b);
      if (c > 0 || (c == 0 && na >= nb)) return false;
    }
    return true;
  }
};

// Lists each parent before its descendants (the parent field holds the parent's number, 0 for none, without
// cycles) and orders siblings by the comparison.
template <class T>
class TChampTriAvecParente : public TChampTri<T> {
  KORVO_CLASSE(TChampTriAvecParente, TChampTri<T>)

 public:
  TChampTriAvecParente(TCustomXi<T>* xi, int32_t T::*position, uint32_t T::*parent, TComparaisonXi<T> comparaison)
      : TChampTri<T>(xi, position, std::move(comparaison)), FParent(parent) {}

 protected:
  int32_t Comparer(uint32_t na, const T& a, uint32_t nb, const T& b) override {
    if (a.*FParent == b.*FParent) return this->FComparaison(a, b);
    Ancetres(na, FAncetres1);
    if (std::find(FAncetres1.begin(), FAncetres1.end(), nb) != FAncetres1.end()) return 1;
    Ancetres(nb, FAncetres2);
    if (std::find(FAncetres2.begin(), FAncetres2.end(), na) != FAncetres2.end()) return -1;
    auto i = FAncetres1.rbegin(), j = FAncetres2.rbegin();
    for (; i != FAncetres1.rend() && j != FAncetres2.rend(); ++i, ++j) {
      if (*i == *j) continue;
      int32_t c = this->FComparaison(*this->FXi->Contenu(*i), *this->FXi->Contenu(*j));
      if (c != 0) return c;
      return *i < *j ? -1 : 1;
    }
    return 0;
  }
  void Apres() override {
    FAncetres1.clear();
    FAncetres2.clear();
  }

 private:
  // The number, then its parent, the parent's parent... up to 0 or a number equal to the last one collected.
  void Ancetres(uint32_t n, std::vector<uint32_t>& liste) {
    liste.clear();
    while (n != 0 && (liste.empty() || liste.back() != n)) {
      liste.push_back(n);
      const T* c = this->FXi->Contenu(n);
      n = c ? c->*FParent : 0;
    }
  }

  uint32_t T::*FParent;
  std::vector<uint32_t> FAncetres1, FAncetres2;
};

template <class T>
TRef<IChampTri> CreerChampTriAvecParente(TCustomXi<T>* xi, int32_t T::*position, uint32_t T::*parent,
                                         TComparaisonXi<T> comparaison) {
  return TRef<IChampTri>(CreerRef<TChampTriAvecParente<T>>(xi, position, parent, std::move(comparaison)));
}

template <class T>
class TCalculChampBool : public TObjetInterfacable, public IMajChampBool {
  KORVO_CLASSE(TCalculChampBool, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IMajChampBool)

 public:
  using TPredicat = std::function<bool(uint32_t numero)>;
  TCalculChampBool(TCustomXi<T>* xi, bool T::*champ, TPredicat predicat)
      : TObjetInterfacable(true), FXi(xi), FChamp(champ), FPredicat(std::move(predicat)) {}

  void Recalculer() override {
    for (uint32_t n : FXi->Numeros()) Mettre(n);
    FTampon.reset();
  }

 protected:
  void Mettre(uint32_t n) {
    bool valeur = FPredicat(n);
    const T* c = FXi->Contenu(n);
    if (!c || c->*FChamp == valeur) return;
    if (!FTampon) FTampon = std::make_unique<T>();
    *FTampon = *c;
    (*FTampon).*FChamp = valeur;
    FXi->Modifier(n, *FTampon);
  }

  TCustomXi<T>* FXi;
  bool T::*FChamp;
  TPredicat FPredicat;
  std::unique_ptr<T> FTampon;
};

// Handles each article's parent before the article, so the predicate may read the parent's new value.
template <class T>
class TCalculChampBoolAvecParente : public TCalculChampBool<T> {
  KORVO_CLASSE(TCalculChampBoolAvecParente, TCalculChampBool<T>)

 public:
  TCalculChampBoolAvecParente(TCustomXi<T>* xi, bool T::*champ, uint32_t T::*parent,
                              typename TCalculChampBool<T>::TPredicat predicat)
      : TCalculChampBool<T>(xi, champ, std::move(predicat)), FParent(parent) {}

  void Recalculer() override {
    std::vector<bool> vus(this->FXi->Borne() + 1, false);
    for (uint32_t n : this->FXi->Numeros()) Visiter(n, vus);
    this->FTampon.reset();
  }

 private:
  void Visiter(uint32_t n, std::vector<bool>& vus) {
    if (n == 0 || n >= vus.size() || vus[n] || !this->FXi->ArticleExiste(n)) return;
    vus[n] = true;
    if (const T* c = this->FXi->Contenu(n)) Visiter(c->*FParent, vus);
    this->Mettre(n);
  }
  uint32_t T::*FParent;
};

template <class T>
TRef<IMajChampBool> CreerCalculChampBoolAvecParente(TCustomXi<T>* xi, bool T::*champ, uint32_t T::*parent,
                                                    std::function<bool(uint32_t)> predicat) {
  return TRef<IMajChampBool>(CreerRef<TCalculChampBoolAvecParente<T>>(xi, champ, parent, std::move(predicat)));
}

}  // namespace korvo
