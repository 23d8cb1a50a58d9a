#include "planning/entites/ImplServiceZK_Ponderation.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Ponderation.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatBaseZK.h"

namespace korvo {

namespace {
constexpr int32_t kTermeMax = 999999;
constexpr double kRapportMax = 10.0;
}  // namespace

void TServicePonderation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserResultatBaseZK();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePonderation>();
  TXiPonderation* xi = BaseZK()->XiPonderation;
  DeclarerParametreNumeroArticle(info.get(), "CreerPonderation", "ANumeroCree", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPonderation", "ANumeroPonderation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerPonderation", "ANumeroPonderation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableauPonderations", "ATableauPonderations.Elements", xi);
  RecenserProxyEntite<IServicePonderation>(this);
}

void TServicePonderation::VerifierBornes(int32_t ANumerateur, int32_t ADenominateur) {
  // The denominator is tested before the ratio divides by it.
  if (ANumerateur > kTermeMax || ADenominateur > kTermeMax || ADenominateur <= 0 ||
      static_cast<double>(ANumerateur) / ADenominateur > kRapportMax)
    DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
}

void TServicePonderation::CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) {
  VerifierAppelant();
  ANumeroCree = 0;
  VerifierBornes(ANumerateur, ADenominateur);
  TXiPonderation& xi = *BaseZK()->XiPonderation;
  TypePonderation p;
  xi.InitialiserArticle(p);
  p.Numerateur = ANumerateur;
  p.Denominateur = ADenominateur;
  ANumeroCree = xi.CreerArticle(p);
}

void TServicePonderation::ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) {
  VerifierAppelant();
  VerifierBornes(ANumerateur, ADenominateur);
  TXiPonderation& xi = *BaseZK()->XiPonderation;
  VerifierModificationAutorisee(&xi, ANumeroPonderation);
  TypePonderation p;
  xi.LireArticleExistant(ANumeroPonderation, p);
  p.Numerateur = ANumerateur;
  p.Denominateur = ADenominateur;
  xi.ModifierArticle(ANumeroPonderation, p);
}

void TServicePonderation::SupprimerPonderation(uint32_t ANumeroPonderation) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiPonderation, ANumeroPonderation);
  if (!b.XiCours->ChercherParNumeroPonderation(ANumeroPonderation).empty() ||
      !b.XiCours->ChercherParNumeroPonderationT2(ANumeroPonderation).empty())
    DeclencherResultat<TResultatBaseAnnulationElementAffecteAAutreElement>();
  b.XiPonderation->Supprimer(ANumeroPonderation);
}

TRef<IResultat> TServicePonderation::SupprimerTableauPonderations(const std::vector<uint32_t>& ATableauPonderations,
                                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiPonderation, ATableauPonderations, AOption,
                            [&](uint32_t n) { SupprimerPonderation(n); });
}

}  // namespace korvo
