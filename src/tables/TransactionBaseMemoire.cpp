#include "tables/TransactionBaseMemoire.h"

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {
// The transaction-event invoker of the outermost open transaction's base, kept so that the levels nested in it skip
// the manager's lookup (a hash and a cast at each event). Valid while that transaction is open: it holds its base,
// whose manager keeps an event type's invoker for its whole life. Transactions belong to one thread.
struct TInvocateurOuvert {
  const ITransactionBase* Racine = nullptr;
  const IBaseTrans* Base = nullptr;
  const TGestionnaireInvocateursMultiples* Gestionnaire = nullptr;
  IInvocateurMultiple<TEvenementTransaction>* Invocateur = nullptr;
};
thread_local TInvocateurOuvert GInvocateurOuvert;

void OublierInvocateurOuvert(const ITransactionBase* ARacine) {
  if (GInvocateurOuvert.Racine == ARacine) GInvocateurOuvert = {};
}
}  // namespace

TTransactionBaseMemoire::TTransactionBaseMemoire(IBaseTrans* base, bool simulation, TBaseXi* baseMemoire)
    : TObjetInterfacable(true), FBase(base), FSimulation(simulation), FBaseMemoire(baseMemoire) {}

TTransactionBaseMemoire::~TTransactionBaseMemoire() {
  OublierInvocateurOuvert(this);
  TSetupBaseXi::Vider(FTables);
}

void TTransactionBaseMemoire::ApresConstruction() {
  TObjetInterfacable::ApresConstruction();
  plateforme::VerifierThreadPrincipal();
  FParent = FBase->GetTransactionCourante();
  FBase->SetTransactionCourante(this);
  FNiveau = FParent ? FParent->Niveau() + 1 : 0;
  if (!FSimulation && FParent) FSimulation = FParent->EnSimulation();
  if (FBaseMemoire) TSetupBaseXi::CreerTransaction(FBaseMemoire, FTables);
  Evenement(evtTransactionDebut);
}

void TTransactionBaseMemoire::Evenement(TypeEvenementTransaction evenement) {
  TGestionnaireInvocateursMultiples* invocateurs = FBase->GetInvocateurs();
  if (!invocateurs) return;
  TInvocateurOuvert& ouvert = GInvocateurOuvert;
  if (ouvert.Racine && ouvert.Base == FBase.get() && ouvert.Gestionnaire == invocateurs) {
    ouvert.Invocateur->Invoquer(this, evenement);
    return;
  }
  const TRef<IInvocateurMultiple<TEvenementTransaction>> invocateur =
      invocateurs->GetInvocateur<TEvenementTransaction>();
  if (!FParent && !FTerminee) ouvert = {this, FBase.get(), invocateurs, invocateur.get()};
  invocateur->Invoquer(this, evenement);
}

template <class F>
void TTransactionBaseMemoire::Terminer(F corps) {
  plateforme::VerifierThreadPrincipal();
  TRef<ITransactionBase> vivant(this);  // ending drops the base's reference
  if (FTerminee) throw EInvalidOperation(TransactionBase_RS_TransactionTerminee);
  GestionOubliFinTransaction();
  try {
    corps();
  } catch (...) {
    Fin();
    throw;
  }
  Fin();
}

void TTransactionBaseMemoire::Commit() {
  Terminer([this] {
    CommitCorps();
    for (auto& info : FInfos) info->Commit();
  });
}

void TTransactionBaseMemoire::Rollback() {
  Terminer([this] { RollbackCorps(); });
}

void TTransactionBaseMemoire::GestionOubliFinTransaction() {
  TRef<ITransactionBase> courante = FBase->GetTransactionCourante();
  if (courante.get() == static_cast<ITransactionBase*>(this)) return;
  // Only transactions opened inside this one are ended: their levels are above this one's.
  while (courante && courante.get() != static_cast<ITransactionBase*>(this) && courante->Niveau() > FNiveau) {
    courante->Rollback();
    courante = FBase->GetTransactionCourante();
  }
  if (courante.get() != static_cast<ITransactionBase*>(this))
    throw EInvalidOperation(TransactionBase_RS_TransactionTerminee);
  try {
    RollbackCorps();
  } catch (...) {
    Fin();
    throw;
  }
  Fin();
  throw Exception(TransactionBase_RS_OubliFinTransaction);
}

void TTransactionBaseMemoire::CommitCorps() {
  TSetupBaseXi::Commit(FTables);
  Evenement(evtTransactionCommit);
}

void TTransactionBaseMemoire::RollbackCorps() {
  TSetupBaseXi::Rollback(FTables);
  Evenement(evtTransactionRollback);
  for (auto& info : FInfos) info->Rollback(FSimulation);
}

void TTransactionBaseMemoire::Fin() {
  FTerminee = true;
  OublierInvocateurOuvert(this);
  FBase->SetTransactionCourante(FParent.get());
}

void TTransactionBaseMemoire::AjouterInfosSupplementaires(TListeInfosTransactionSupplementaires infos) {
  for (auto& info : infos) FInfos.push_back(std::move(info));
}

TInfosTransactionSupplementaire* TTransactionBaseMemoire::GetInfoSupplementaire(std::string_view nom) {
  for (auto& info : FInfos)
    if (info->FNom == nom) return info.get();
  return nullptr;
}

}  // namespace korvo
