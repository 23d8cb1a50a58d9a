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

// The levels of a table's real transactions and the marks of its articles (TArticleXi::Tampon). A level is the
// enclosing one's plus kPasNiveauTransaction (the outermost is kPasNiveauTransaction), so that the marks of two
// levels never meet: an article marked level + kMarqueCree was created by that level, level + kMarqueSauvegarde was
// backed up by it. An article whose creation the outermost level committed is marked kMarqueCreationValidee; 0 is
// the mark of an article outside any transaction.
inline constexpr int32_t kPasNiveauTransaction = 4;
inline constexpr int32_t kMarqueCree = 1;
inline constexpr int32_t kMarqueSauvegarde = 2;
inline constexpr int32_t kMarqueCreationValidee = -2;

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
  int32_t Niveau = kPasNiveauTransaction;
  std::vector<TBackupXi<T>*> Backups;
  std::vector<TArticleXi<T>*> Crees;
  std::vector<TArticleXi<T>*> Supprimes;

  int32_t MarqueCree() const { return Niveau + kMarqueCree; }
  int32_t MarqueSauvegarde() const { return Niveau + kMarqueSauvegarde; }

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
