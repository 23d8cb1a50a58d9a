// Test double of a base's transaction interface: in-memory transactions on a TBaseXi, with its own invokers.
#pragma once

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "TablesClientServeurTest.h"
#include "tables/BaseXi.h"
#include "tables/TransactionBaseMemoire.h"

namespace korvo::test {

class TBaseTransTest : public TObjetInterfacable, public virtual IBaseTrans {
  KORVO_CLASSE(TBaseTransTest, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IBaseTrans)
 public:
  explicit TBaseTransTest(TBaseXi* base) : TObjetInterfacable(false), FBaseXi(base) {
    TSetupBaseXi::SetBaseTrans(base, this);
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
  void EntrerSimulation() override { ++FSimulations; }
  void SortirSimulation() override {
    if (FSimulations > 0) --FSimulations;
  }

 private:
  TBaseXi* FBaseXi;
  TRef<ITransactionBase> FCourante;
  TGestionnaireInvocateursMultiples FInvocateurs;
  int32_t FSimulations = 0;
};

// A base of classes, rooms and pupils.
class TBaseTest : public TBaseXi {
  KORVO_CLASSE(TBaseTest, TBaseXi)
 public:
  TBaseTest() : TBaseXi("Essai") {}
  TXiClasses* Classes = nullptr;
  TXiSalles* Salles = nullptr;
  TXiEleves* Eleves = nullptr;

 protected:
  void CreerTables() override {
    Classes = AjouterTable(Creer<TXiClasses>().release());
    Salles = AjouterTable(Creer<TXiSalles>().release());
    Eleves = AjouterTable(Creer<TXiEleves>().release());
    Eleves->Classes = Classes;
  }
  void DeclarerGenres() override {
    EnregistrerGenre(TypeGenreLieu::glClasse, Classes);
    EnregistrerGenre(TypeGenreLieu::glSalle, Salles);
  }
};

}  // namespace korvo::test
