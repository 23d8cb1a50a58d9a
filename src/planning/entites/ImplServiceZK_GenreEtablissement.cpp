#include "planning/entites/ImplServiceZK_GenreEtablissement.h"

#include "bases/NetBase.h"
#include "bases/NetXi.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/SerialisateurArticle.h"

namespace korvo {

void TServiceGenreEtablissement::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  InitialiserSerialisateurArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGenreEtablissement>();
  TXiGenreEtablissement* xi = BaseZK()->XiGenreEtablissement;
  TNetXi* stockee = NetBase() ? dynamic_cast<TNetXi*>(NetBase()->GetNetDonneeParNom(NomStockageTable(xi))) : nullptr;
  DeclarerSerialisateurArticle<TypeGenreEtablissement>(info.get(), "CreerSurModele", "AGenreEtablissement", stockee);
  for (const char* m : {"CreerSurModele", "Creer"}) DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroGenreEtablissement", xi);
  RecenserProxyEntite<IServiceGenreEtablissement>(this);
}

void TServiceGenreEtablissement::CreerSurModele(TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = BaseZK()->XiGenreEtablissement->CreerArticle(AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiGenreEtablissement, &TypeGenreEtablissement::Libelle, ALibelle);
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const std::string& ALibelle) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiGenreEtablissement, ANumeroGenreEtablissement, &TypeGenreEtablissement::Libelle,
                       ALibelle);
}

void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiGenreEtablissement, ANumeroGenreEtablissement);
}

}  // namespace korvo
