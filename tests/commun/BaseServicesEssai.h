// A planning base for the in-process service tests: its transactions in memory, its parameter blocks writing to a
// persistence double that keeps the names of every change (and can be told to refuse one of them).
#pragma once

#include <memory>
#include <string>

#include "TransactionsEssai.h"
#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresCP_Archivage.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/schema/ParametresZK_SauvegardeMonoposte.h"
#include "serialisation/Resultat.h"

namespace korvo::tests {

// Refuses (raises) the change of the parameter named Refus.
class TPersistanceRefus : public TPersistanceEssai {
 public:
  void NotifierModification(TypeOperation operation, const TypeListeParametres& parametres, bool local,
                            int32_t genre) override {
    for (const TRef<ICustomParametre>& p : parametres)
      if (p->GetNom() == Refus) throw Exception("refusé : " + Refus);
    TPersistanceEssai::NotifierModification(operation, parametres, local, genre);
  }
  std::string Refus;
};

// The work in one call transaction of the base, committed; rolled back when it raises.
template <class F>
void AppelEnTransaction(TBaseXi& ABase, F f) {
  TRef<ITransactionBase> t = ABase.CreerTransaction(false);
  try {
    f();
  } catch (...) {
    t->Rollback();
    throw;
  }
  t->Commit();
}

// The class name of the result the call raises in its call transaction, "Exception: " and the message for another
// exception, empty when it returns.
template <class F>
std::string RefusEnTransaction(TBaseXi& ABase, F&& AAppel) {
  try {
    AppelEnTransaction(ABase, AAppel);
  } catch (const EResultat& e) {
    return std::string(dynamic_cast<TObjet*>(e.Resultat().get())->NomClasse());
  } catch (const Exception& e) {
    return "Exception: " + e.Message();
  } catch (const std::exception& e) {
    return std::string("Exception: ") + e.what();
  }
  return {};
}

// The text of the result the call raises, empty when it returns.
template <class F>
std::string TexteRefus(TBaseXi& ABase, F&& AAppel) {
  try {
    AppelEnTransaction(ABase, AAppel);
  } catch (const EResultat& e) {
    return e.Resultat()->GetTexte();
  }
  return {};
}

struct TBaseServicesEssai {
  TBaseServicesEssai() {
    for (TParametresBase* p : {static_cast<TParametresBase*>(Xi->ParametresArchivage),
                               static_cast<TParametresBase*>(Xi->ParametresSauvegarde),
                               static_cast<TParametresBase*>(Xi->ParametresSauvegardeMonoposte)})
      p->SetPersistance(Persistance.get());
  }
  ~TBaseServicesEssai() {
    for (TParametresBase* p : {static_cast<TParametresBase*>(Xi->ParametresArchivage),
                               static_cast<TParametresBase*>(Xi->ParametresSauvegarde),
                               static_cast<TParametresBase*>(Xi->ParametresSauvegardeMonoposte)})
      p->SetPersistance(nullptr);
  }
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TBaseTransMemoireEssai Trans{Xi.get()};
  TRef<TPersistanceRefus> Persistance{CreerRef<TPersistanceRefus>()};
  TListeProxiesServicesInvocables Liste;
};

}  // namespace korvo::tests
