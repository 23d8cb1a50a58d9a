// The user-synchronisation service of a planning base for tests: records the synchronisations asked for; one of
// them may be told to fail.
#pragma once

#include <string>
#include <vector>

#include "planning/stockage/I_ServicesStockageZK.h"
#include "tables/BaseXi.h"

namespace korvo::tests {

class TServiceAdministreEssai : public TObjetInterfacable, public virtual IServiceAdministreUtilisateur {
  KORVO_CLASSE(TServiceAdministreEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceAdministreUtilisateur)
 public:
  TServiceAdministreEssai() : TObjetInterfacable(true) {}
  void SynchroniserPersonnel(bool force) override { Noter(force ? "Personnel/1" : "Personnel/0"); }
  void SynchroniserCopieGroupeUtilisateur() override { Noter("Groupes"); }
  void SynchroniserCopieUtilisateur(const TypeVersion& v) override { Noter("Utilisateurs/" + v.EnChaine()); }
  void SynchroniserGeneral(const TypeVersion& v) override { Noter("General/" + v.EnChaine()); }
  std::vector<std::string> Appels;
  // The call (its recorded text) that raises after being recorded.
  std::string Echec;
  // When given, each call is recorded with " (transaction)" when it runs inside a transaction of that base.
  TBaseXi* Base = nullptr;

 private:
  void Noter(const std::string& appel) {
    const bool transaction = Base && Base->BaseTrans() && Base->BaseTrans()->GetTransactionCourante();
    Appels.push_back(transaction ? appel + " (transaction)" : appel);
    if (appel == Echec) throw Exception("échec de " + appel);
  }
};

}  // namespace korvo::tests
