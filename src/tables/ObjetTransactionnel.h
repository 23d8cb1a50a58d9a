// Transactional singleton objects: an object whose state is saved on its first write inside a transaction
// and copied back on rollback, and the per-base collection of such objects keyed by class.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TObjetTransactionnel : public TObjetInterfacable {
  KORVO_CLASSE(TObjetTransactionnel, TObjetInterfacable)
 public:
  TObjetTransactionnel() : TObjetInterfacable(false) {}
  ~TObjetTransactionnel() override;

  virtual void Initialiser() {}
  virtual void InitTrans() { ++FDemarragesEnAttente; }
  virtual void Commit();
  virtual void Rollback();

  int32_t DemarragesEnAttente() const { return FDemarragesEnAttente; }
  const TObjetTransactionnel* Cliche() const { return FCliche.get(); }

 protected:
  // Derived classes call this before changing their state: a pending start becomes a snapshot.
  void AvantEcriture();
  // A copy of the object's state (an object of the same class).
  virtual std::unique_ptr<TObjetTransactionnel> Cloner() const = 0;
  // Takes the state back from a snapshot.
  virtual void CopierEtat(const TObjetTransactionnel& cliche) = 0;
  // Run after a rollback that found nothing to restore.
  virtual void RollbackSansCliche() {}
  // Run on a snapshot before it is dropped.
  virtual void AvantAbandon() {}

 private:
  int32_t FDemarragesEnAttente = 0;
  std::unique_ptr<TObjetTransactionnel> FCliche;
};

// The transactional singletons of a base, one per class, in the order they were added; owns them.
class TCollectionSingletonsTransactionnels {
 public:
  // The object of the class, created by fabrique on first request.
  template <class C, class F>
  C* Obtenir(F&& fabrique) {
    for (auto& [classe, objet] : FObjets)
      if (classe == C::ClasseStatique()) return static_cast<C*>(objet.get());
    FObjets.emplace_back(C::ClasseStatique(), std::unique_ptr<TObjetTransactionnel>(fabrique()));
    return static_cast<C*>(FObjets.back().second.get());
  }
  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();
  size_t Nombre() const { return FObjets.size(); }

 private:
  std::vector<std::pair<TClasse, std::unique_ptr<TObjetTransactionnel>>> FObjets;
};

}  // namespace korvo
