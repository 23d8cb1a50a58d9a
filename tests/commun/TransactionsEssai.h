// Doubles for the parameter records: an in-memory transaction interface over a planning base, and a persistence
// link that keeps the change commands the records would write.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "tables/ParametresBase.h"
#include "tables/TransactionBaseMemoire.h"

namespace korvo::tests {

class TBaseTransMemoireEssai : public TObjetInterfacable, public virtual IBaseTrans {
  KORVO_CLASSE(TBaseTransMemoireEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  explicit TBaseTransMemoireEssai(TBaseXi* base) : TObjetInterfacable(false), FBaseXi(base) {
    TSetupBaseXi::SetBaseTrans(base, this);
    for (int32_t i = 0; i < base->NombreParametres(); ++i) base->GetParametresBaseFromIndex(i)->SetBaseTrans(this);
  }
  TRef<ITransactionBase> CreerTransaction(bool simulation) override {
    return TRef<ITransactionBase>(CreerRef<TTransactionBaseMemoire>(this, simulation, FBaseXi));
  }
  TRef<ITransactionBase> GetTransactionCourante() override { return FCourante; }
  bool SetTransactionCourante(ITransactionBase* transaction) override {
    FCourante = TRef<ITransactionBase>(transaction);
    return true;
  }
  bool EnSimulation() override { return FCourante && FCourante->EnSimulation(); }
  TGestionnaireInvocateursMultiples* GetInvocateurs() override { return &FInvocateurs; }
  void EntrerSimulation() override {}
  void SortirSimulation() override {}

 private:
  TBaseXi* FBaseXi;
  TRef<ITransactionBase> FCourante;
  TGestionnaireInvocateursMultiples FInvocateurs;
};

// Keeps, per change, the names of its parameters.
class TPersistanceEssai : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KORVO_CLASSE(TPersistanceEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  TPersistanceEssai() : TObjetInterfacable(true) {}
  void NotifierModification(TypeOperation, const TypeListeParametres& parametres, bool, int32_t) override {
    std::vector<std::string> noms;
    for (const TRef<ICustomParametre>& p : parametres) noms.push_back(p->GetNom());
    Changements.push_back(noms);
    Derniers = parametres;
  }
  bool EstModificationLocale() override { return false; }
  bool EnSimulation() override { return false; }
  std::string NomBase() override { return NomDeBase; }
  bool EnregistrementActif() override { return true; }
  std::vector<std::vector<std::string>> Changements;
  TypeListeParametres Derniers;
  std::string NomDeBase;
};

}  // namespace korvo::tests
