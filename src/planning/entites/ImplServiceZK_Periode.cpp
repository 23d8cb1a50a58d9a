#include "planning/entites/ImplServiceZK_Periode.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

void TServicePeriode::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePeriode>();
  TXiPeriode* xi = BaseZK()->XiPeriode;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCalendrier", BaseZK()->XiCalendrier);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "ModifierDomaine", "ModifierOrdre", "ModifierCouleur"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPeriode", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCouleurTableau", "ATableauPeriodes.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroPeriode", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauPeriodes.Elements", xi);
  RecenserProxyEntite<IServicePeriode>(this);
}

void TServicePeriode::Creer(const std::string& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                            uint32_t AOrdre, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitModifierCalendriers);
  ANumeroCree = 0;
  ANumeroCree = Creer(ALibelle, ANumeroCalendrier, ADomaine, AOrdre);
}

uint32_t TServicePeriode::Creer(const std::string& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine,
                                uint32_t AOrdre) {
  TBaseXiZK& b = *BaseZK();
  if (ANumeroCalendrier != 0) VerifierExistence(b.XiCalendrier, ANumeroCalendrier);
  // A full calendar is refused aloud: a caller must not take a period that was never made for a success.
  if (b.XiPeriode->ChercherParNumeroCalendrier(ANumeroCalendrier).size() >= kNombreMaximal)
    DeclencherResultat<TResultatBaseCreationImpossible>();
  TypePeriode periode;
  b.XiPeriode->InitialiserArticle(periode);
  periode.Libelle = ALibelle;
  periode.NumeroCalendrier = ANumeroCalendrier;
  periode.Domaine = ADomaine;
  periode.Ordre = AOrdre;
  return b.XiPeriode->CreerArticle(periode);
}

void TServicePeriode::ModifierLibelle(uint32_t ANumeroPeriode, const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierCalendriers);
  ModifierChampArticle(*BaseZK()->XiPeriode, ANumeroPeriode, &TypePeriode::Libelle, ALibelle);
}

void TServicePeriode::ModifierDomaine(uint32_t ANumeroPeriode, const TypeDomaine& ADomaine) {
  VerifierAppelant(&DroitModifierCalendriers);
  ModifierChampArticle(*BaseZK()->XiPeriode, ANumeroPeriode, &TypePeriode::Domaine, ADomaine);
}

void TServicePeriode::ModifierCouleur(uint32_t ANumeroPeriode, TColor ACouleur) {
  VerifierAppelant(&DroitModifierCalendriers);
  ModifierChampArticle(*BaseZK()->XiPeriode, ANumeroPeriode, &TypePeriode::Couleur, ACouleur);
}

void TServicePeriode::ModifierOrdre(uint32_t ANumeroPeriode, uint32_t AOrdre) {
  VerifierAppelant(&DroitModifierCalendriers);
  TXiPeriode& xi = *BaseZK()->XiPeriode;
  VerifierModificationAutorisee(&xi, ANumeroPeriode);
  TypePeriode p;
  xi.LireArticleExistant(ANumeroPeriode, p);
  if (AOrdre == p.Ordre) return;
  const uint32_t autre = xi.ChercherParOrdre(p.NumeroCalendrier, AOrdre);
  if (autre == 0) return;
  // Positions are unique in a calendar: the other period waits on a free one while the two swap.
  EnTransaction([&] {
    TypePeriode r;
    xi.LireArticleExistant(autre, r);
    const uint32_t ancien = p.Ordre;
    r.Ordre = kOrdreEchange;
    xi.ModifierArticle(autre, r);
    p.Ordre = AOrdre;
    xi.ModifierArticle(ANumeroPeriode, p);
    r.Ordre = ancien;
    xi.ModifierArticle(autre, r);
  });
}

TRef<IResultat> TServicePeriode::ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodes, TColor ACouleur,
                                                        TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPeriode, ATableauPeriodes, AOption,
                          [&](uint32_t n) { ModifierCouleur(n, ACouleur); });
}

void TServicePeriode::Supprimer(uint32_t ANumeroPeriode) {
  VerifierAppelant(&DroitModifierCalendriers);
  TXiPeriode& xi = *BaseZK()->XiPeriode;
  EnTransaction([&] {
    VerifierSuppressionAutorisee(&xi, ANumeroPeriode);
    TypePeriode p;
    xi.LireArticleExistant(ANumeroPeriode, p);
    // The period moves to the end of its calendar, each later one up by one, then goes.
    const uint64_t nombre = xi.ChercherParNumeroCalendrier(p.NumeroCalendrier).size();
    for (uint64_t ordre = uint64_t{p.Ordre} + 1; ordre <= nombre; ++ordre)
      ModifierOrdre(ANumeroPeriode, static_cast<uint32_t>(ordre));
    xi.Supprimer(ANumeroPeriode);
  });
}

TRef<IResultat> TServicePeriode::SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                  TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiPeriode, ATableauPeriodes, AOption, [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
