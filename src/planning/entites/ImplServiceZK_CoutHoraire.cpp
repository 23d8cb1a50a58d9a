#include "planning/entites/ImplServiceZK_CoutHoraire.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CoutHoraire.h"

namespace korvo {

void TServiceCoutHoraire::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCoutHoraire>();
  TXiCoutHoraire* xi = BaseZK()->XiCoutHoraire;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"Modifier", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCoutHoraire", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauCoutsHoraires.Elements", xi);
  RecenserProxyEntite<IServiceCoutHoraire>(this);
}

void TServiceCoutHoraire::Creer(double AValeur, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = CreerArticleAvec(*BaseZK()->XiCoutHoraire, &TypeCoutHoraire::Valeur, AValeur);
}

void TServiceCoutHoraire::Modifier(uint32_t ANumeroCoutHoraire, double AValeur) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiCoutHoraire, ANumeroCoutHoraire, &TypeCoutHoraire::Valeur, AValeur);
}

void TServiceCoutHoraire::Supprimer(uint32_t ANumeroCoutHoraire) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiCoutHoraire, ANumeroCoutHoraire);
}

TRef<IResultat> TServiceCoutHoraire::SupprimerTableau(const std::vector<uint32_t>& ATableauCoutsHoraires,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiCoutHoraire, ATableauCoutsHoraires, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
