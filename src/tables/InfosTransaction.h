// One real transaction level of a table: the table's state when the level began (the snapshot), the level
// number, and the articles the level backed up, created and deleted.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tables/ArticleXi.h"
#include "tables/HookXi.h"

namespace korvo {

template <class T>
class TInfosTransaction;

// State that a derived table saves with the snapshot of a level and gets back on rollback.
class TEtatXiSupplement {
 public:
  virtual ~TEtatXiSupplement() = default;
};

// The table's state when a level became real. Derived tables keep their own additional state in Supplement.
template <class T>
struct TEtatXi {
  std::unique_ptr<TInfosTransaction<T>> Transaction;  // the enclosing level
  int32_t DemarragesEnAttente = 0;
  uint32_t Nombre = 0;
  std::vector<std::unique_ptr<TObjetTransHook>> ObjetsHooks;  // what each hook answered from InitTrans
  std::unique_ptr<TEtatXiSupplement> Supplement;
};

template <class T>
class TInfosTransaction {
 public:
  TEtatXi<T> Cliche;
  int32_t Niveau = 4;
  std::vector<TBackupXi<T>*> Backups;
  std::vector<TArticleXi<T>*> Crees;
  std::vector<TArticleXi<T>*> Supprimes;

  // Takes an article out of the created list (searched from the end: recent creations go first).
  void RetirerCree(TArticleXi<T>* a) {
    for (size_t i = Crees.size(); i-- > 0;)
      if (Crees[i] == a) {
        Crees[i] = Crees.back();
        Crees.pop_back();
        return;
      }
  }
};

}  // namespace korvo
