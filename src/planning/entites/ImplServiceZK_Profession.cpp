#include "planning/entites/ImplServiceZK_Profession.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/SerialisateurArticle.h"
#include "planning/services/ServiceZK_Responsable.h"

namespace korvo {

void TServiceProfession::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceProfession>();
  TXiProfession* xi = BaseZK()->XiProfession;
  for (const char* m : {"CreerSurModele", "Creer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroProfession", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauProfessions.Elements", xi);
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeProfession>(info.get(), "CreerSurModele", "AProfession", stockee);
  RecenserProxyEntite<IServiceProfession>(this);
}

void TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = BaseZK()->XiProfession->CreerArticle(AProfession);
}

void TServiceProfession::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiProfession, &TypeProfession::Libelle, ALibelle);
}

void TServiceProfession::ModifierLibelle(uint32_t ANumeroProfession, const std::string& ALibelle) {
  VerifierAppelant();
  TXiProfession& professions = *BaseZK()->XiProfession;
  TypeProfession profession;
  professions.LireArticleExistant(ANumeroProfession, profession);
  profession.Libelle = ALibelle;
  professions.ModifierArticle(ANumeroProfession, profession);
}

void TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiProfession& professions = *b.XiProfession;
  EnTransaction([&] {
    VerifierExistence(&professions, ANumeroProfession);
    if (std::vector<uint32_t> responsables = b.XiResponsable->ChercherParNumeroProfession(ANumeroProfession);
        !responsables.empty()) {
      // Under OOT_AnnulerSiErreur the batch hands back its failure: raised, so that the whole deletion is undone.
      TRef<IResultat> r = ServiceResponsable(b)->ModifierProfessionTableau(responsables, 0, OOT_AnnulerSiErreur);
      if (r && r->EstErreur()) r->Declencher();
    }
    // The guardians cleared, what the table still keeps is refused, not passed over in silence.
    if (!professions.EstSupprimable(ANumeroProfession)) DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    professions.Supprimer(ANumeroProfession);
  });
}

TRef<IResultat> TServiceProfession::SupprimerTableau(const std::vector<uint32_t>& ATableauProfessions,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiProfession, ATableauProfessions, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
