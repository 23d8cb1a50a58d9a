// Listeners of a table (THookXi), asked before and told after each change and taking part in its
// transactions, and the base of indexes (TIndexXi) with its comparison routine.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/CleOrdonnee.h"

namespace korvo {

template <class T>
class TCustomXi;

// What a hook hands the table when a transaction level starts; given back at the level's end.
class TObjetTransHook {
 public:
  virtual ~TObjetTransHook() = default;
};

class THookXiAbstrait : public TObjetInterfacable {
  KORVO_CLASSE(THookXiAbstrait, TObjetInterfacable)
 public:
  THookXiAbstrait() : TObjetInterfacable(false) {}
};

template <class T>
class THookXi : public THookXiAbstrait {
  KORVO_CLASSE(THookXi, THookXiAbstrait)

 public:
  // Appends itself to the table's hooks; the table owns it from then on.
  explicit THookXi(TCustomXi<T>* xi, bool ajouter = true) : FXi(xi) {
    if (xi && ajouter) xi->AjouterHook(this);
  }
  ~THookXi() override {
    if (FXi) FXi->RetirerHook(this);
  }

  virtual bool AvantCreation(uint32_t numero, const T& nouveau) { return true; }
  virtual void ApresCreation(uint32_t numero) {}
  virtual bool AvantModification(uint32_t numero, const T& actuel, const T& nouveau) { return true; }
  virtual void ApresModification(uint32_t numero) {}
  virtual bool AvantSuppression(uint32_t numero, const T& actuel) { return true; }
  virtual void ApresSuppression(uint32_t numero) {}
  virtual void Vider() {}
  // The table expects about n more creations (a load that knows its count).
  virtual void Reserver(uint32_t n) {}
  // An index left for its first use is built now.
  virtual void ConstruireSiDiffere() {}
  virtual std::unique_ptr<TObjetTransHook> InitTrans() = 0;
  virtual void Rollback(TObjetTransHook* objet) = 0;
  virtual void Commit(TObjetTransHook* objet) = 0;

  TCustomXi<T>* Xi() const { return FXi; }
  // The table is going: it no longer needs telling when this hook goes.
  void DetacherDeLaTable() { FXi = nullptr; }

 protected:
  TCustomXi<T>* FXi;
};

// A comparison of two records (negative, 0, positive) over their first `niveau` fields (all when
// niveau <= 0): a routine with its user data, and the object behind them when the comparison owns one. It may
// declare an order-preserving key of its first field (TCleOrdonnee), which indexes keep beside their entries.
template <class T>
class TComparaisonXi {
 public:
  using TRoutine = int32_t (*)(const void* donnees, const T& a, const T& b, int32_t niveau);

  TComparaisonXi() = default;
  TComparaisonXi(TRoutine routine, const void* donnees, std::string texte = {})
      : FRoutine(routine), FDonnees(donnees), FTexte(std::move(texte)) {}
  // Any functor taking (a, b) or (a, b, niveau); the comparison keeps a copy.
  template <class F>
  requires(std::is_invocable_r_v<int32_t, const F&, const T&, const T&, int32_t> ||
           std::is_invocable_r_v<int32_t, const F&, const T&, const T&>) static TComparaisonXi
      De(F f, std::string texte = {}, TCleOrdonnee cle = {}) {
    auto proprio = std::make_shared<F>(std::move(f));
    TComparaisonXi c(&Appeler<F>, proprio.get(), std::move(texte));
    c.FProprio = std::move(proprio);
    c.FCle = cle;
    return c;
  }

  int32_t operator()(const T& a, const T& b, int32_t niveau = 0) const { return FRoutine(FDonnees, a, b, niveau); }
  explicit operator bool() const { return FRoutine != nullptr; }
  // The declared key: it must order records as the comparison does (a smaller key compares before at every
  // level), and records that compare equal at level 1 must have equal keys.
  const TCleOrdonnee& Cle() const { return FCle; }
  void DefinirCle(const TCleOrdonnee& cle) { FCle = cle; }
  // Text form of the comparer object, empty when there is none.
  const std::string& Texte() const { return FTexte; }

 private:
  template <class F>
  static int32_t Appeler(const void* donnees, const T& a, const T& b, int32_t niveau) {
    const F& f = *static_cast<const F*>(donnees);
    if constexpr (std::is_invocable_v<const F&, const T&, const T&, int32_t>)
      return f(a, b, niveau);
    else
      return f(a, b);
  }

  TRoutine FRoutine = nullptr;
  const void* FDonnees = nullptr;
  std::shared_ptr<void> FProprio;
  std::string FTexte;
  TCleOrdonnee FCle;
};

template <class T>
class TIndexXi : public THookXi<T> {
  KORVO_CLASSE(TIndexXi, THookXi<T>)

 public:
  using THookXi<T>::THookXi;
  TIndexXi(TCustomXi<T>* xi, TComparaisonXi<T> comparaison, bool ajouter = true)
      : THookXi<T>(xi, ajouter), FComparaison(std::move(comparaison)) {}

  // Advances a walk: the rank grows by one and the number becomes the next entry (0 past the end).
  virtual void Suivant(int32_t& rang, uint32_t& numero) = 0;
  // The number at a 1-based rank, 0 when out of range.
  virtual uint32_t NumeroDeRang(int32_t rang) = 0;
  // The rank of a number, 0 when not indexed.
  virtual int32_t RangDeNumero(uint32_t numero) = 0;
  virtual TypeListeCardinal Numeros() = 0;
  virtual uint32_t Nombre() = 0;

  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  const TComparaisonXi<T>& Comparaison() const { return FComparaison; }
  int32_t Comparer(const T& a, const T& b, int32_t niveau = 0) const { return FComparaison(a, b, niveau); }
  virtual std::string ToString() const {
    std::string s(this->NomClasse());
    if (!FComparaison.Texte().empty()) s += " " + FComparaison.Texte();
    return s;
  }

 protected:
  TComparaisonXi<T> FComparaison;
};

}  // namespace korvo
