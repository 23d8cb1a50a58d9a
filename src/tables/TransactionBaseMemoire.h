// The in-memory transaction of a base (TTransactionBaseMemoire): a level on every table and transactional
// singleton, chained to the transaction that was current, with events, supplementary rollback information and
// the repair of inner transactions left open.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/BaseXi.h"
#include "tables/I_TransactionBase.h"

namespace korvo {

KORVO_RS(TransactionBase, OubliFinTransaction, "GestionOubliFinTransaction");
KORVO_RS(TransactionBase, TransactionTerminee, "Transaction de base déjà terminée");

// Create with Creer<> (the transaction becomes current and opens its levels after construction); freed with its
// last reference. The stored base derives its own transaction from it.
class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  KORVO_CLASSE(TTransactionBaseMemoire, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITransactionBase)
 public:
  TTransactionBaseMemoire(IBaseTrans* base, bool simulation, TBaseXi* baseMemoire);
  ~TTransactionBaseMemoire() override;
  void ApresConstruction() override;

  int32_t Niveau() override { return FNiveau; }
  void Rollback() override;
  void Commit() override;
  TRef<ITransactionBase> CreerTransaction() override { return FBase->CreerTransaction(false); }
  void AjouterInfosSupplementaires(TListeInfosTransactionSupplementaires infos) override;
  TInfosTransactionSupplementaire* GetInfoSupplementaire(std::string_view nom) override;
  TRef<ITransactionBase> GetTransactionParente() override { return FParent; }
  bool EnSimulation() override { return FSimulation; }

  bool EstTerminee() const { return FTerminee; }
  IBaseTrans* Base() const { return FBase.get(); }

 protected:
  virtual void RollbackCorps();
  virtual void CommitCorps();
  // Makes the parent current again.
  virtual void Fin();
  void Evenement(TypeEvenementTransaction evenement);

  int32_t FNiveau = 0;
  TRef<IBaseTrans> FBase;
  TRef<ITransactionBase> FParent;
  TypeTransactionBaseXi FTables;
  TListeInfosTransactionSupplementaires FInfos;
  bool FSimulation;

 private:
  // Inner transactions still open: rolls them back (innermost first), then this one, and raises.
  void GestionOubliFinTransaction();
  template <class F>
  void Terminer(F corps);

  TBaseXi* FBaseMemoire;
  bool FTerminee = false;
};

}  // namespace korvo
