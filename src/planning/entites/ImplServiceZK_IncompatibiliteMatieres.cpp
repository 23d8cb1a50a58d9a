#include "planning/entites/ImplServiceZK_IncompatibiliteMatieres.h"

#include <tuple>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

void TServiceIncompatibiliteMatieres::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserNetResultat();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceIncompatibiliteMatieres>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroMatiere1", b.XiMatiere);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroMatiere2", b.XiMatiere);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRelationMatieres);
  DeclarerParametreNumeroArticle(info.get(), "RendreCompatible", "ANumeroMatiere1", b.XiMatiere);
  DeclarerParametreNumeroArticle(info.get(), "RendreCompatible", "ANumeroMatiere2", b.XiMatiere);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroRelationMatieres", b.XiRelationMatieres);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauIncompatibiliteMatieres.Elements",
                                 b.XiRelationMatieres);
  RecenserProxyEntite<IServiceIncompatibiliteMatieres>(this);
}

uint32_t TServiceIncompatibiliteMatieres::CreerRelation(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) {
  TXiRelationMatieres& xi = *BaseZK()->XiRelationMatieres;
  TypeRelationMatieres relation;
  xi.InitialiserArticle(relation);
  relation.NumeroMatiere1 = ANumeroMatiere1;
  relation.NumeroMatiere2 = ANumeroMatiere2;
  return xi.CreerArticle(relation);
}

void TServiceIncompatibiliteMatieres::Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierAppelant(&DroitModifierMatieres);
  TBaseXiZK& b = *BaseZK();
  uint32_t cree = 0;
  EnTransaction([&] {
    VerifierExistence(b.XiMatiere, ANumeroMatiere1);
    VerifierExistence(b.XiMatiere, ANumeroMatiere2);
    // The table keeps each ordered pair once: a pair already there raises and undoes the call.
    cree = CreerRelation(ANumeroMatiere1, ANumeroMatiere2);
    if (ANumeroMatiere1 != ANumeroMatiere2) std::ignore = CreerRelation(ANumeroMatiere2, ANumeroMatiere1);
  });
  ANumeroCree = cree;
}

void TServiceIncompatibiliteMatieres::RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) {
  VerifierAppelant(&DroitModifierMatieres);
  TBaseXiZK& b = *BaseZK();
  TXiRelationMatieres& xi = *b.XiRelationMatieres;
  EnTransaction([&] {
    VerifierExistence(b.XiMatiere, ANumeroMatiere1);
    VerifierExistence(b.XiMatiere, ANumeroMatiere2);
    const uint32_t relation = xi.TrouverRelation(ANumeroMatiere1, ANumeroMatiere2);
    if (relation == 0) DeclencherResultat<TResultatBaseSuppressionImpossible>();
    if (ANumeroMatiere1 != ANumeroMatiere2) {
      const uint32_t miroir = xi.TrouverRelation(ANumeroMatiere2, ANumeroMatiere1);
      if (miroir == 0) DeclencherResultat<TResultatBaseSuppressionImpossible>();
      xi.Supprimer(miroir);
    }
    xi.Supprimer(relation);
  });
}

void TServiceIncompatibiliteMatieres::Supprimer(uint32_t ANumeroRelationMatieres) {
  VerifierAppelant(&DroitModifierMatieres);
  TXiRelationMatieres& xi = *BaseZK()->XiRelationMatieres;
  TypeRelationMatieres relation;
  VerifierExistence(&xi, ANumeroRelationMatieres);
  xi.LireArticleExistant(ANumeroRelationMatieres, relation);
  RendreCompatible(relation.NumeroMatiere1, relation.NumeroMatiere2);
}

TRef<IResultat> TServiceIncompatibiliteMatieres::SupprimerTableau(
    const std::vector<uint32_t>& ATableauIncompatibiliteMatieres, TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiRelationMatieres, ATableauIncompatibiliteMatieres, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
