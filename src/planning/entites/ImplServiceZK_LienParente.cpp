#include "planning/entites/ImplServiceZK_LienParente.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/services/ServiceZK_RelationEleveResponsable.h"

namespace korvo {

void TServiceLienParente::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLienParente>();
  TXiLienParente* xi = BaseZK()->XiLienParente;
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeLienParente>(info.get(), "CreerSurModele", "ALienParente", stockee);
  for (const char* m : {"CreerSurModele", "Creer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "Modifier", "ANumeroLienParente", xi);
  DeclarerSerialisateurArticle<TypeLienParente>(info.get(), "Modifier", "ALienParente", stockee);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroLienParente", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauLiensParente.Elements", xi);
  RecenserProxyEntite<IServiceLienParente>(this);
}

void TServiceLienParente::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitCreerParents);
  ANumeroCree = BaseZK()->XiLienParente->CreerArticle(ALienParente);
}

void TServiceLienParente::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitCreerParents);
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiLienParente, &TypeLienParente::Libelle, ALibelle);
}

void TServiceLienParente::Modifier(uint32_t ANumeroLienParente, TypeLienParente& ALienParente) {
  VerifierAppelant(&DroitModifierParents);
  TXiLienParente& xi = *BaseZK()->XiLienParente;
  TypeLienParente actuel;
  xi.LireArticleExistant(ANumeroLienParente, actuel);
  ALienParente.Ident = actuel.Ident;
  xi.ModifierArticle(ANumeroLienParente, ALienParente);
}

void TServiceLienParente::ModifierLibelle(uint32_t ANumeroLienParente, const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierParents);
  TXiLienParente& xi = *BaseZK()->XiLienParente;
  TypeLienParente lien;
  xi.LireArticleExistant(ANumeroLienParente, lien);
  lien.Libelle = ALibelle;
  xi.ModifierArticle(ANumeroLienParente, lien);
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
  VerifierAppelant(&DroitSupprimerParents);
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiLienParente, ANumeroLienParente);
  EnTransaction([&] {
    if (std::vector<uint32_t> relations =
            b.XiRelationEleveResponsable->ChercherParNumeroLienParente(ANumeroLienParente);
        !relations.empty()) {
      // Under OOT_AnnulerSiErreur a failure comes back as the batch's result: raised, so that nothing stays.
      TRef<IResultat> r =
          ServiceRelationEleveResponsable(b)->ModifierLienParenteTableau(relations, 0, OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) r->Declencher();
    }
    // The table keeps a label another article names; asked once the relations no longer do.
    if (!b.XiLienParente->EstSupprimable(ANumeroLienParente))
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    b.XiLienParente->Supprimer(ANumeroLienParente);
  });
}

TRef<IResultat> TServiceLienParente::SupprimerTableau(const std::vector<uint32_t>& ATableauLiensParente,
                                                      TypeOptionOperationTableau AOption) {
  // Refused whole for a caller without the right, before any element.
  VerifierAppelant(&DroitSupprimerParents);
  return SupprimerTableauDe(BaseZK()->XiLienParente, ATableauLiensParente, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
