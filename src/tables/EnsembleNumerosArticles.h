// A transactional set of article numbers tied to a table: numbers leave it with their article, and it follows
// the table's transactions through its hook (TWrapperCollection).
#pragma once

#include <cstdint>
#include <memory>

#include "tables/CollectionTransactionnelle.h"
#include "tables/CustomXi.h"

namespace korvo {

template <class T>
class TEnsembleNumerosArticles;

// The hook that ties a transactional collection to a table; it owns the collection.
template <class T>
class TWrapperCollection : public THookXi<T> {
  KORVO_CLASSE(TWrapperCollection, THookXi<T>)

 public:
  TWrapperCollection(TCustomXi<T>* xi, TCollection_Transactionnelle_Cardinal* collection)
      : THookXi<T>(xi), FCollection(collection) {}
  ~TWrapperCollection() override {
    if (auto* e = dynamic_cast<TEnsembleNumerosArticles<T>*>(FCollection)) e->FWrapper = nullptr;
    delete FCollection;
  }
  TCollection_Transactionnelle_Cardinal* Collection() const { return FCollection; }

  void ApresSuppression(uint32_t numero) override {
    if (FCollection) FCollection->Retirer(numero);
  }
  void Vider() override {
    if (FCollection) FCollection->Clear();
  }
  std::unique_ptr<TObjetTransHook> InitTrans() override {
    if (FCollection) FCollection->InitTrans();
    return nullptr;
  }
  void Rollback(TObjetTransHook*) override {
    if (FCollection) FCollection->Rollback();
  }
  void Commit(TObjetTransHook*) override {
    if (FCollection) FCollection->Commit();
  }

 private:
  friend class TEnsembleNumerosArticles<T>;
  TCollection_Transactionnelle_Cardinal* FCollection;
};

// Destroying the set destroys its hook, and the table's destruction of the hook destroys the set.
template <class T>
class TEnsembleNumerosArticles : public TEnsemble_Transactionnel {
 public:
  static TEnsembleNumerosArticles* Creer(TCustomXi<T>* xi) {
    auto* e = new TEnsembleNumerosArticles();
    e->FWrapper = korvo::Creer<TWrapperCollection<T>>(xi, e).release();
    return e;
  }
  ~TEnsembleNumerosArticles() override {
    if (TWrapperCollection<T>* w = std::exchange(FWrapper, nullptr)) {
      w->FCollection = nullptr;
      w->Liberer();
    }
  }
  TWrapperCollection<T>* Wrapper() const { return FWrapper; }

 private:
  TEnsembleNumerosArticles() = default;
  friend class TWrapperCollection<T>;
  TWrapperCollection<T>* FWrapper = nullptr;
};

}  // namespace korvo
