#include "tables/ObjetTransactionnel.h"

namespace korvo {

// The derived state is gone by now: open levels are dropped without copying their snapshots back.
TObjetTransactionnel::~TObjetTransactionnel() {
  while (FCliche) {
    std::unique_ptr<TObjetTransactionnel> cliche = std::move(FCliche);
    FCliche = std::move(cliche->FCliche);
    cliche->AvantAbandon();
  }
}

void TObjetTransactionnel::AvantEcriture() {
  if (FDemarragesEnAttente == 0) return;
  std::unique_ptr<TObjetTransactionnel> cliche = Cloner();
  cliche->FDemarragesEnAttente = FDemarragesEnAttente - 1;
  cliche->FCliche = std::move(FCliche);
  FCliche = std::move(cliche);
  FDemarragesEnAttente = 0;
}

void TObjetTransactionnel::Commit() {
  if (FDemarragesEnAttente > 0) {
    --FDemarragesEnAttente;
  } else if (FCliche && FCliche->FDemarragesEnAttente > 0) {
    --FCliche->FDemarragesEnAttente;
  } else if (FCliche) {
    std::unique_ptr<TObjetTransactionnel> cliche = std::move(FCliche);
    FCliche = std::move(cliche->FCliche);
    cliche->AvantAbandon();
  }
}

void TObjetTransactionnel::Rollback() {
  if (FDemarragesEnAttente > 0) {
    --FDemarragesEnAttente;
  } else if (FCliche) {
    std::unique_ptr<TObjetTransactionnel> cliche = std::move(FCliche);
    CopierEtat(*cliche);
    FDemarragesEnAttente = cliche->FDemarragesEnAttente;
    FCliche = std::move(cliche->FCliche);
    cliche->AvantAbandon();
  } else {
    RollbackSansCliche();
  }
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& e : FObjets) e.second->Initialiser();
}
void TCollectionSingletonsTransactionnels::InitTransaction() {
  for (auto& e : FObjets) e.second->InitTrans();
}
void TCollectionSingletonsTransactionnels::Commit() {
  for (auto& e : FObjets) e.second->Commit();
}
void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& e : FObjets) e.second->Rollback();
}

}  // namespace korvo
