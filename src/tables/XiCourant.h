// The table with a current-article cursor: a window record loaded from the current article, moves by rank
// through an index, key searches, saved positions, and the per-thread status of each access.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "tables/CustomXi.h"
#include "tables/ErreursTables.h"
#include "tables/EtatDerniereOperationXi.h"
#include "tables/IndexComparaison.h"
#include "tables/TypePile.h"

namespace korvo {

template <class T>
class TXiCourant;

template <class T>
class TGestionCourant_ : public TObjet {
 public:
  explicit TGestionCourant_(TXiCourant<T>* xi) : FXi(xi) {}
  virtual ~TGestionCourant_() { FPileSauvegarde.Init(); }

  // The window: the current article's record, or what the caller fills in before a search or a creation.
  T Contenu{};

  bool Acceder(uint32_t numero) {
    FIndexCourant = nullptr;
    return Publier(Charger(numero));
  }
  bool AccederParRang(TIndexXi<T>* index, int32_t rang) {
    FIndexCourant = index;
    return Publier(Charger(index->NumeroDeRang(rang)));
  }
  bool AccederAuPremier(TIndexXi<T>* index) { return AccederParRang(index, 1); }
  bool AccederAuDernier(TIndexXi<T>* index) { return AccederParRang(index, static_cast<int32_t>(FXi->Nombre())); }
  bool Avancer(TIndexXi<T>* index) { return AccederParRang(index, index->RangDeNumero(FNumeroArticleCourant) + 1); }
  bool Reculer(TIndexXi<T>* index) {
    int32_t r = index->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(index, r != 0 ? r - 1 : static_cast<int32_t>(FXi->Nombre()));
  }
  // Goes to the first entry whose key is not below the window's; answers its rank. Status 1: that key found,
  // 2: the next greater key, 0: none at or after it.
  int32_t Chercher(TIndexComparaison_<T>* index) {
    bool trouve;
    int32_t rang = index->RangDeCle(Contenu, 0, trouve);
    AccederParRang(index, rang);
    return rang;
  }
  // Creates an article from the window and makes it current.
  uint32_t CreerEtAcceder();
  void Sauver() { FPileSauvegarde.Add(FNumeroArticleCourant); }
  bool Restaurer() {
    if (FPileSauvegarde.FCount == 0) return false;
    FIndexCourant = nullptr;
    return Publier(Charger(FPileSauvegarde.Remove()));
  }
  // True unless the debug check is on and the window differs from the stored record.
  bool NonModifie() const {
    if (!OptionsLibrairies().xi.verifximodifie || FNumeroArticleCourant == 0) return true;
    const T* stocke = FXi->Contenu(FNumeroArticleCourant);
    if (!stocke) return false;
    if constexpr (std::equality_comparable<T>)
      return Contenu == *stocke;
    else
      return std::memcmp(static_cast<const void*>(&Contenu), static_cast<const void*>(stocke), sizeof(T)) == 0;
  }
  bool AnnulerModifications() {
    FIndexCourant = nullptr;
    return Publier(Charger(FNumeroArticleCourant));
  }

  uint32_t NumeroCourant() const { return FNumeroArticleCourant; }
  TIndexXi<T>* IndexCourant() const { return FIndexCourant; }
  const TypePile& PileSauvegarde() const { return FPileSauvegarde; }

 protected:
  friend class TXiCourant<T>;

  // Loads an article into the window and sets the table's status; answers whether it exists.
  bool Charger(uint32_t numero) {
    FNumeroArticleCourant = numero;
    if (const T* stocke = FXi->Contenu(numero)) {
      bool differe = FIndexCourant && FIndexCourant->Comparer(Contenu, *stocke) != 0;
      FXi->DefinirEtatDerniereOperation(differe ? XiEtatTrouveCleDifferente : XiEtatTrouve);
      Contenu = *stocke;
      return true;
    }
    FNumeroArticleCourant = 0;
    FXi->DefinirEtatDerniereOperation(XiEtatNonTrouve);
    Contenu = T{};
    return false;
  }
  bool Publier(bool resultat) {
    DefinirEtatDerniereOperationXi(FXi->EtatDerniereOperation());
    return resultat;
  }

  TypePile FPileSauvegarde;
  TXiCourant<T>* FXi;
  TIndexXi<T>* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
};

template <class T>
class TXiCourant : public TCustomXi<T> {
  KORVO_CLASSE(TXiCourant, TCustomXi<T>)

 public:
  TXiCourant() : FCurseur(std::make_unique<TGestionCourant_<T>>(this)) {}
  ~TXiCourant() override { FCurseur.reset(); }

  TGestionCourant_<T>* Curseur() const { return FCurseur.get(); }
  static TGestionCourant_<T>* Curseur(const TXiCourant* xi) { return xi ? xi->FCurseur.get() : nullptr; }

  uint32_t Creer(const T& contenu) override {
    const uint32_t n = TCustomXi<T>::Creer(contenu);
    ApresCreationCourant();
    return n;
  }
  uint32_t CreerDeplace(T&& contenu) override {
    const uint32_t n = TCustomXi<T>::CreerDeplace(std::move(contenu));
    ApresCreationCourant();
    return n;
  }
  uint32_t CreerPrepare() override {
    const uint32_t n = TCustomXi<T>::CreerPrepare();
    ApresCreationCourant();
    return n;
  }
  bool Modifier(uint32_t numero, const T& contenu) override {
    bool r = TCustomXi<T>::Modifier(numero, contenu);
    if (FCurseur) {
      if (r && numero == FCurseur->FNumeroArticleCourant && &contenu != &FCurseur->Contenu) FCurseur->Contenu = contenu;
      FCurseur->FIndexCourant = nullptr;
      Publier();
    }
    return r;
  }
  bool Supprimer(uint32_t numero) override {
    bool r = TCustomXi<T>::Supprimer(numero);
    if (FCurseur) {
      if (r && numero == FCurseur->FNumeroArticleCourant) {
        FCurseur->Contenu = T{};
        FCurseur->FNumeroArticleCourant = 0;
      }
      Publier();
    }
    return r;
  }
  void Rollback() override {
    TCustomXi<T>::Rollback();
    if (FCurseur) {
      FCurseur->FIndexCourant = nullptr;
      FCurseur->Charger(FCurseur->FNumeroArticleCourant);
    }
  }
  void Vider() override {
    TCustomXi<T>::Vider();
    if (FCurseur) FCurseur->Charger(0);
  }

 private:
  void Publier() { DefinirEtatDerniereOperationXi(this->EtatDerniereOperation()); }
  // A creation moves the cursor off its index.
  void ApresCreationCourant() {
    if (FCurseur) {
      FCurseur->FIndexCourant = nullptr;
      Publier();
    }
  }

  std::unique_ptr<TGestionCourant_<T>> FCurseur;
};

template <class T>
uint32_t TGestionCourant_<T>::CreerEtAcceder() {
  uint32_t n = FXi->Creer(Contenu);
  if (n != 0) FNumeroArticleCourant = n;
  return n;
}

}  // namespace korvo
