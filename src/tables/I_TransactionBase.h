// Transactions of a base (ITransactionBase), the supplementary rollback information they carry
// (TInfosTransactionSupplementaire), their events (TEvenementTransaction) and the transaction interface of a base
// (IBaseTrans) through which they are created and made current.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TGestionnaireInvocateursMultiples;

// Information registered in a transaction by another object (a parameter block's snapshot, the external-file
// actions...), found again by its name and told how the transaction ended. Owned by the transaction. Commit is told
// once the commit's body is done (for a stored base, its record appended to the file); when the body raises, neither
// is told and the information is freed with the transaction.
class TInfosTransactionSupplementaire {
 public:
  explicit TInfosTransactionSupplementaire(std::string nom) : FNom(std::move(nom)) {}
  virtual ~TInfosTransactionSupplementaire() = default;
  virtual void Rollback(bool etaitSimulation) = 0;
  virtual void Commit() {}

  std::string FNom;
};
using TListeInfosTransactionSupplementaires = std::vector<std::unique_ptr<TInfosTransactionSupplementaire>>;

enum TypeEvenementTransaction : int32_t {
  evtTransactionDebut = 0,
  evtTransactionCommit = 1,
  evtTransactionRollback = 2
};

class ITransactionBase;
// The handler of transaction events; its multicast invoker is found in the base's invokers (IBaseTrans).
using TEvenementTransaction = void(ITransactionBase* transaction, TypeEvenementTransaction evenement);

// A transaction of the whole base: created current, it stays current until an inner one is created; Commit or
// Rollback ends it and makes the enclosing one current again. It must not be ended twice.
class ITransactionBase : public virtual IInterface {
  KORVO_INTERFACE(ITransactionBase, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
 public:
  // 0 for an outermost transaction, the parent's level + 1 otherwise.
  virtual int32_t Niveau() = 0;
  virtual void Rollback() = 0;
  // A commit while inner transactions are still open rolls everything back and raises
  // "GestionOubliFinTransaction".
  virtual void Commit() = 0;
  // A transaction nested in the current one (it inherits the simulation flag).
  virtual TRef<ITransactionBase> CreerTransaction() = 0;
  // Appended in order; freed with the transaction.
  virtual void AjouterInfosSupplementaires(TListeInfosTransactionSupplementaires infos) = 0;
  // The first information of exactly that name, or null.
  virtual TInfosTransactionSupplementaire* GetInfoSupplementaire(std::string_view nom) = 0;
  virtual TRef<ITransactionBase> GetTransactionParente() = 0;
  virtual bool EnSimulation() = 0;

 protected:
  ~ITransactionBase() = default;
};

// The transaction interface of a base, given to the in-memory base by its stored base (an in-memory implementation
// serves where there is no stored base). The stored base's own interface extends it with the writing of commands.
class IBaseTrans : public virtual IInterface {
  KORVO_INTERFACE(IBaseTrans, "{2F6C8D15-9A47-4B3E-8E21-D0B5A7C39E64}")
 public:
  // A new transaction nested in the current one, made current.
  virtual TRef<ITransactionBase> CreerTransaction(bool simulation) = 0;
  // Nil outside a transaction.
  virtual TRef<ITransactionBase> GetTransactionCourante() = 0;
  // Keeps the transaction (nil: none) as current; answers whether the object is one of this base's transactions.
  virtual bool SetTransactionCourante(ITransactionBase* transaction) = 0;
  // The base itself is in simulation or the current transaction is a simulation.
  virtual bool EnSimulation() = 0;
  // The base's multicast invokers, where transactions find the invoker of TEvenementTransaction.
  virtual TGestionnaireInvocateursMultiples* GetInvocateurs() = 0;
  // Count the open simulation transactions (never below 0).
  virtual void EntrerSimulation() = 0;
  virtual void SortirSimulation() = 0;

 protected:
  ~IBaseTrans() = default;
};

}  // namespace korvo
