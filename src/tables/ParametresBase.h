// TParametresBase: a parameter block of a base (a named group of settings stored in the base file), with the
// snapshot that restores its values when a transaction is rolled back (TInfosRollbackParametresBase) and its
// persistence link (IPersistanceParametresBase).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/BinaryFormatter.h"
#include "serialisation/DictionnaireParametres.h"
#include "tables/I_TransactionBase.h"
#include "tables/Publisher.h"

namespace korvo {

class TParametresBase;
using TypeListeParametres = std::vector<TRef<ICustomParametre>>;

// The stored side of a block, given to it by its stored wrapper.
class IPersistanceParametresBase : public virtual IInterface {
  KORVO_INTERFACE(IPersistanceParametresBase, "{3687E391-72A0-466A-B749-50A70439AAAD}")
 public:
  // Records the change as an "MP" command of the stored base.
  virtual void NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool forcer,
                                    int32_t haut) = 0;
  // True when the change stays local (broadcasting is off).
  virtual bool EstModificationLocale() = 0;
  virtual bool EnSimulation() = 0;
  virtual std::string NomBase() = 0;
  virtual bool EnregistrementActif() = 0;
};

// Abstract: each block writes and reads its values with the format TFSElements and applies a received change.
// A setter runs: unchanged value -> nothing; PreparerRollback; store; when not local, NotifierModification with
// the typed parameters of the change; finally the publication (ApresModification does the last two).
class TParametresBase : public TObjetInterfacable, public virtual IFSElements {
  KORVO_CLASSE(TParametresBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFSElements)
 public:
  TParametresBase() : TObjetInterfacable(false) {}

  // Applies a received change: the operation with its parameters by name.
  virtual void Appliquer(TypeOperation operation, const TDictionnaireParametres& parametres) = 0;
  // Puts the block back to its default values (nothing here).
  virtual void Reinitialiser() {}

  // Registers a snapshot of the block in the current transaction and in every enclosing one up to the first that
  // already holds one (nothing outside a transaction).
  void PreparerRollback();
  // True without a persistence link, else the link's answer.
  bool EstModificationLocale();
  void NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool forcer, int32_t haut);
  // The end of a setter: NotifierModification when the change is not local, then the publication of
  // cNotifApresModification with the new value's address under the parameter's name in capitals.
  void ApresModification(const TypeListeParametres& parametres, void* valeur, std::string_view nomParametre);
  // The usual setter of one value carried by one typed parameter of class P (TParametreInteger...).
  template <class P, class V>
  void Modifier(V& champ, const V& valeur, std::string_view nomParametre) {
    if (champ == valeur) return;
    PreparerRollback();
    champ = valeur;
    auto parametre = CreerRef<P>(true);
    parametre->SetNom(std::string(nomParametre));
    parametre->SetValeur(valeur);
    ApresModification({TRef<ICustomParametre>(parametre.get())}, &champ, nomParametre);
  }

  // Runs the setters of AModifications (each on a field of its own) with their change commands gathered into one,
  // written at the end when some value changed; the publications still follow each setter. An exception drops the
  // gathered command. Nested calls join the outer one.
  template <class F>
  void Regrouper(F&& AModifications) {
    if (FRegroupement) {
      AModifications();
      return;
    }
    TypeListeParametres regroupes;
    FRegroupement = &regroupes;
    try {
      AModifications();
    } catch (...) {
      FRegroupement = nullptr;
      throw;
    }
    FRegroupement = nullptr;
    if (!regroupes.empty() && !EstModificationLocale())
      NotifierModification(cNotifApresModification, regroupes, false, static_cast<int32_t>(regroupes.size()) - 1);
  }

  // "InfoRollback_" + the block's class name.
  std::string NomInfoRollback() const;

  IBaseTrans* GetBaseTrans() const { return FBaseTrans; }
  void SetBaseTrans(IBaseTrans* baseTrans) { FBaseTrans = baseTrans; }
  IPersistanceParametresBase* GetPersistance() const { return FPersistance; }
  void SetPersistance(IPersistanceParametresBase* persistance) { FPersistance = persistance; }
  TPublisherParametresBase* GetPublisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* publisher) { FPublisher = publisher; }

 private:
  // Not counted: the base and the wrapper outlive their links (they clear them when they go).
  IBaseTrans* FBaseTrans = nullptr;
  IPersistanceParametresBase* FPersistance = nullptr;
  TPublisherParametresBase* FPublisher = nullptr;
  // The parameters gathered by Regrouper while it runs.
  TypeListeParametres* FRegroupement = nullptr;
};

// The values of a block as they were before its first change in a transaction; a rollback reads them back. Its
// Commit does nothing, so an enclosing transaction rolled back later still restores what it saw.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
 public:
  TInfosRollbackParametresBase(std::string nom, TParametresBase* parametres);
  void SerialiserParametres();
  void Rollback(bool etaitSimulation) override;

 private:
  TParametresBase* FParametres;
  TMemoryStream FFlux;
  std::unique_ptr<TBinaryFormatter> FFormateur;
};

}  // namespace korvo
