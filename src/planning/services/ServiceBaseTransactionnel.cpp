#include "planning/services/ServiceBaseTransactionnel.h"

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

KORVO_RS(ServiceBaseTransactionnel, BaseSansTransactions, "Base sans transactions : modification impossible");

void TServiceInvocable::AjouterProxy(IProxyServiceInvocable* AProxy) {
  AProxy->SetService(static_cast<IInterface*>(this));
  FListeProxies->AjouterProxy(AProxy);
}

TServiceBase::TServiceBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceInvocable(AListeProxies), FBase(ABase), FMulticast(&ABase->Multicast()) {}

void TServiceBase::DeclencherArticleParDefaut(TXiClientServeur_* ATable) {
  TRef<IResultat>(CreerRef<TResultatBaseArticleParDefaut>(ATable))->Declencher();
}

TRef<ITransactionBase> TServiceBaseTransactionnel::CreerTransaction(bool ASimulation) {
  TRef<ITransactionBase> t = Base()->CreerTransaction(ASimulation);
  if (!t) throw Exception(LireChaine(ServiceBaseTransactionnel_RS_BaseSansTransactions));
  return t;
}

void TServiceBaseTransactionnel::TerminerTransaction(ITransactionBase* ATransaction, IResultat* AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->EstErreur())
    ATransaction->Rollback();
  else
    ATransaction->Commit();
}

}  // namespace korvo
