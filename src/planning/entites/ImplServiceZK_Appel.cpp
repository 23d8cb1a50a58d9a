#include "planning/entites/ImplServiceZK_Appel.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo {

void TServiceAppel::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAppel>();
  TBaseXiZK& b = *BaseZK();
  for (const char* m : {"CreerSurModele", "Creer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", b.XiAppel);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCours", b.XiCours);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroAppel", b.XiAppel);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAppels.Elements", b.XiAppel);
  TNetXi* stockee =
      NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(b.XiAppel))) : nullptr;
  DeclarerSerialisateurArticle<TypeAppel>(info.get(), "CreerSurModele", "AAppel", stockee);
  RecenserProxyEntite<IServiceAppel>(this);
}

void TServiceAppel::CreerSurModele(TypeAppel& AAppel, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiCours, AAppel.NumeroCours);
  ANumeroCree = b.XiAppel->CreerArticle(AAppel);
}

void TServiceAppel::Creer(uint32_t ANumeroCours, uint32_t ASemaine, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiCours, ANumeroCours);
  TypeAppel a;
  b.XiAppel->InitialiserArticle(a);
  a.NumeroCours = ANumeroCours;
  a.Semaine = ASemaine;
  ANumeroCree = b.XiAppel->CreerArticle(a);
}

void TServiceAppel::Supprimer(uint32_t ANumeroAppel) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiAppel, ANumeroAppel);
}

TRef<IResultat> TServiceAppel::SupprimerTableau(const std::vector<uint32_t>& ATableauAppels,
                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiAppel, ATableauAppels, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
