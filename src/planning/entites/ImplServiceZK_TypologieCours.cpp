#include "planning/entites/ImplServiceZK_TypologieCours.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesTypologieCours.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServiceTypologieCours::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserResultatDebug();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceTypologieCours>();
  TXiTypologieCours* xi = BaseZK()->XiTypologieCours;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierNom", "ModifierDuree", "ModifierCouleur", "ModifierAppelObligatoire", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroTypologieCours", xi);
  for (const char* m : {"ModifierAppelObligatoireTableau", "SupprimerTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauTypologieCours.Elements", xi);
  RecenserProxyEntite<IServiceTypologieCours>(this);
}

void TServiceTypologieCours::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  VerifierAppelant();
  EnTransaction([&] {
    if (ANom.empty()) DeclencherContexteIncorrect();
    ANumeroCree = Creer(ANom);
  });
}

uint32_t TServiceTypologieCours::Creer(const std::string& ANom) {
  return CreerArticleAvec(*BaseZK()->XiTypologieCours, &TypeTypologieCours::Nom, ANom);
}

void TServiceTypologieCours::ModifierNom(uint32_t ANumeroTypologieCours, const std::string& ANom) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiTypologieCours, ANumeroTypologieCours, &TypeTypologieCours::Nom, ANom);
}

void TServiceTypologieCours::ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree) {
  VerifierAppelant();
  TXiTypologieCours& typologies = *BaseZK()->XiTypologieCours;
  TypeTypologieCours typologie;
  typologies.LireArticleExistant(ANumeroTypologieCours, typologie);
  typologie.Duree = ADuree;
  typologies.ModifierArticle(ANumeroTypologieCours, typologie);
}

void TServiceTypologieCours::ModifierCouleur(uint32_t ANumeroTypologieCours, TColor ACouleur) {
  VerifierAppelant();
  TXiTypologieCours& typologies = *BaseZK()->XiTypologieCours;
  TypeTypologieCours typologie;
  typologies.LireArticleExistant(ANumeroTypologieCours, typologie);
  typologie.Couleur = ACouleur;
  typologies.ModifierArticle(ANumeroTypologieCours, typologie);
}

void TServiceTypologieCours::ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                                      TypeAppelObligTypologieCours AAppelObligatoire) {
  VerifierAppelant();
  TXiTypologieCours& typologies = *BaseZK()->XiTypologieCours;
  VerifierModificationAutorisee(&typologies, ANumeroTypologieCours);
  // "Aucun" keeps its rule.
  if (typologies.EstAucune(ANumeroTypologieCours)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  TypeTypologieCours typologie;
  typologies.LireArticleExistant(ANumeroTypologieCours, typologie);
  typologie.AppelObligatoire = AAppelObligatoire;
  typologies.ModifierArticle(ANumeroTypologieCours, typologie);
}

TRef<IResultat> TServiceTypologieCours::ModifierAppelObligatoireTableau(
    const std::vector<uint32_t>& ATableauTypologieCours, TypeAppelObligTypologieCours AAppelObligatoire,
    TypeOptionOperationTableau AOption) {
  return TableauSansReprise(CreerResultatModificationTableau(false), BaseZK()->XiTypologieCours, ATableauTypologieCours,
                            AOption, [&](uint32_t n) { ModifierAppelObligatoire(n, AAppelObligatoire); });
}

void TServiceTypologieCours::Supprimer(uint32_t ANumeroTypologieCours) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiTypologieCours, ANumeroTypologieCours);
  // Neither "Aucun" nor a typology in use.
  if (!RequetesZK(b)->TypologieCours->TypologieSupprimable(ANumeroTypologieCours))
    DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
  b.XiTypologieCours->Supprimer(ANumeroTypologieCours);
}

TRef<IResultat> TServiceTypologieCours::SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                         TypeOptionOperationTableau AOption) {
  return TableauSansReprise(CreerResultatSuppressionTableau(false), BaseZK()->XiTypologieCours, ATableauTypologieCours,
                            AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
