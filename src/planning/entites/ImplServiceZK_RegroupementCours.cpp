#include "planning/entites/ImplServiceZK_RegroupementCours.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_RegroupementCours.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

void TServiceRegroupementCours::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRegroupementCours>();
  TXiRegroupementCours* xi = BaseZK()->XiRegroupementCours;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroRegroupementCours", xi);
  RecenserProxyEntite<IServiceRegroupementCours>(this);
}

void TServiceRegroupementCours::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiRegroupementCours, &TypeRegroupementCours::Nom, ANom);
}

void TServiceRegroupementCours::Supprimer(uint32_t ANumeroRegroupementCours) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiRegroupementCours, ANumeroRegroupementCours);
  if (!b.XiCours->ChercherParNumeroRegroupement(ANumeroRegroupementCours).empty())
    DeclencherResultat<TResultatBaseElementAffecteAAutreElement>();
  b.XiRegroupementCours->Supprimer(ANumeroRegroupementCours);
}

}  // namespace korvo
