#include "planning/entites/ImplServiceZK_SousFamille.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_SousFamille.h"

namespace korvo {

void TServiceSousFamille::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSousFamille>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroFamille", b.XiFamille);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiSousFamille);
  for (const char* m : {"ModifierNom", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroSousFamille", b.XiSousFamille);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauSousFamilles.Elements", b.XiSousFamille);
  RecenserProxyEntite<IServiceSousFamille>(this);
}

void TServiceSousFamille::Creer(const std::string& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = Creer(ANom, ANumeroFamille);
}

uint32_t TServiceSousFamille::Creer(const std::string& ANom, uint32_t ANumeroFamille) {
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiFamille, ANumeroFamille);
  TypeSousFamille sousFamille;
  b.XiSousFamille->InitialiserArticle(sousFamille);
  sousFamille.Nom = ANom;
  sousFamille.NumeroFamille = ANumeroFamille;
  return b.XiSousFamille->CreerArticle(sousFamille);
}

void TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiSousFamille, ANumeroSousFamille, &TypeSousFamille::Nom, ANom);
}

void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierSuppressionAutorisee(b.XiSousFamille, ANumeroSousFamille);
    // Its memberships go with it, straight from their tables.
    for (uint32_t n : b.XiRelationFamille->ListeRelationsDeSousFamille(ANumeroSousFamille))
      b.XiRelationFamille->Supprimer(n);
    for (uint32_t n : b.XiRelationModeleCoursFamille->ChercherParNumeroSousFamille(ANumeroSousFamille))
      b.XiRelationModeleCoursFamille->Supprimer(n);
    b.XiSousFamille->Supprimer(ANumeroSousFamille);
  });
}

TRef<IResultat> TServiceSousFamille::SupprimerTableau(const std::vector<uint32_t>& ATableauSousFamilles,
                                                      TypeOptionOperationTableau AOption) {
  // No failure is taken by the batch: the first one ends the call.
  TRef<IEditionResultatOperationTableau> r = CreerResultatSuppressionTableau(false);
  r->DefinirTable(BaseZK()->XiSousFamille);
  for (uint32_t n : ATableauSousFamilles) {
    Supprimer(n);
    r->AjouterSucces();
  }
  return r->Terminer(AOption);
}

}  // namespace korvo
