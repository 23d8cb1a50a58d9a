#include "planning/services/ServiceBaseTransactionnel.h"

#include "planning/services/ResultatBase.h"

namespace korvo {

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy) {
  AProxy->SetService(static_cast<IInterface*>(this));
  FListeProxies->AjouterProxy(AProxy);
}

TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceInvocable(AListeProxies), FBase(ABase), FMulticast(&ABase->Multicast()) {}

void TServiceBase::DeclencherArticleParDefaut(TXiClientServeur_* ATable) {
  TRef<IResultat>(Creer<TResultatBaseArticleParDefaut>(ATable))->Declencher();
}

TRef<ITransactionBase> TServiceBaseTransactionnel::CreerTransaction(bool ASimulation) {
  return Base()->CreerTransaction(ASimulation);
}

void TServiceBaseTransactionnel::TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->EstErreur())
    ATransaction->Rollback();
  else
    ATransaction->Commit();
}

}  // namespace korvo
