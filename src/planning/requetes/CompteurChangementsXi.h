// TCompteurChangementsXi: a count of a table's changes, for answers kept while the table stays as it was.
#pragma once

#include <cstdint>
#include <memory>

#include "tables/CustomXi.h"
#include "tables/HookXi.h"

namespace korvo {

// A hook owned by the table, as its indexes are. Every creation, modification, deletion, emptying and rollback
// moves the count on; an answer built at one count stays true while the count is the same. Writes that bypass the
// table (through an article's record) are not seen, nor the rollback of a level opened before the hook was added:
// create it with the base, outside any transaction. Main thread only, as the table.
template <class T>
class TCompteurChangementsXi : public THookXi<T> {
  KORVO_CLASSE(TCompteurChangementsXi, THookXi<T>)
 public:
  explicit TCompteurChangementsXi(TCustomXi<T>* AXi) : THookXi<T>(AXi) {}

  uint64_t Changements() const { return FChangements; }

  void ApresCreation(uint32_t) override { ++FChangements; }
  void ApresModification(uint32_t) override { ++FChangements; }
  void ApresSuppression(uint32_t) override { ++FChangements; }
  void Vider() override { ++FChangements; }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override { ++FChangements; }
  void Commit(TObjetTransHook*) override {}

 private:
  uint64_t FChangements = 0;
};

}  // namespace korvo
