#include "planning/entites/ImplServiceZK_ModaliteAdmission.h"

#include <tuple>
#include <vector>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServiceEleve.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_ModaliteAdmission.h"

namespace korvo {

void TServiceModaliteAdmission::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceModaliteAdmission>();
  TXiModaliteAdmission* xi = BaseZK()->XiModaliteAdmission;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroModaliteAdmission", xi);
  RecenserProxyEntite<IServiceModaliteAdmission>(this);
}

void TServiceModaliteAdmission::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiModaliteAdmission, &TypeModaliteAdmission::Libelle, ALibelle);
}

void TServiceModaliteAdmission::ModifierLibelle(uint32_t ANumeroModaliteAdmission,
                                                const std::string& ALibelleModalite) {
  VerifierAppelant();
  TXiModaliteAdmission& xi = *BaseZK()->XiModaliteAdmission;
  TypeModaliteAdmission modalite;
  xi.LireArticleExistant(ANumeroModaliteAdmission, modalite);
  modalite.Libelle = ALibelleModalite;
  xi.ModifierArticle(ANumeroModaliteAdmission, modalite);
}

void TServiceModaliteAdmission::Supprimer(uint32_t ANumeroModaliteAdmission) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiModaliteAdmission& xi = *b.XiModaliteAdmission;
  TRef<ITransactionBase> transaction = CreerTransaction(false);
  try {
    VerifierExistence(&xi, ANumeroModaliteAdmission);
    std::vector<uint32_t> eleves;
    for (uint32_t n : b.XiEleve->Numeros().Items())
      if (b.XiEleve->Contenu(n)->InfoAnnee.NumeroModaliteAdmission == ANumeroModaliteAdmission) eleves.push_back(n);
    if (!eleves.empty())
      std::ignore = ServiceEleve(b)->ModifierModaliteAdmissionTableau(eleves, 0, OOT_AnnulerSiErreur);
    // The students no longer name it: the table's own test, references from elsewhere included.
    if (!xi.EstSupprimable(ANumeroModaliteAdmission)) {
      transaction->Rollback();
      return;
    }
    xi.Supprimer(ANumeroModaliteAdmission);
  } catch (...) {
    transaction->Rollback();
    throw;
  }
  transaction->Commit();
}

}  // namespace korvo
