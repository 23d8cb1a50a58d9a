#include "planning/entites/ImplServiceZK_Situation.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo {

void TServiceSituation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSituation>();
  TXiSituation* xi = BaseZK()->XiSituation;
  for (const char* m : {"CreerSurModele", "Creer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroSituation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauSituations.Elements", xi);
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeSituation>(info.get(), "CreerSurModele", "ASituation", stockee);
  RecenserProxyEntite<IServiceSituation>(this);
}

void TServiceSituation::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = BaseZK()->XiSituation->CreerArticle(ASituation);
}

void TServiceSituation::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiSituation, &TypeSituation::Libelle, ALibelle);
}

void TServiceSituation::ModifierLibelle(uint32_t ANumeroSituation, const std::string& ALibelle) {
  VerifierAppelant();
  TXiSituation& situations = *BaseZK()->XiSituation;
  TypeSituation situation;
  situations.LireArticleExistant(ANumeroSituation, situation);
  situation.Libelle = ALibelle;
  situations.ModifierArticle(ANumeroSituation, situation);
}

void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiSituation, ANumeroSituation);
  // The table keeps a situation a guardian names: refused, not passed over in silence.
  if (!b.XiSituation->EstSupprimable(ANumeroSituation)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
  EnTransaction([&] {
    for (uint32_t n : b.XiResponsable->ChercherParNumeroSituation(ANumeroSituation)) {
      TypeResponsable responsable = *b.XiResponsable->Contenu(n);
      responsable.NumeroSituation = 0;
      b.XiResponsable->ModifierArticle(n, responsable);
    }
    b.XiSituation->Supprimer(ANumeroSituation);
  });
}

TRef<IResultat> TServiceSituation::SupprimerTableau(const std::vector<uint32_t>& ATableauSituations,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiSituation, ATableauSituations, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
