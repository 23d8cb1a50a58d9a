#include "planning/entites/ImplServiceZK_MotifAnnulation.h"

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_MotifAnnulation.h"
#include "planning/services/ResultatBase.h"

namespace korvo {

void TServiceMotifAnnulation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMotifAnnulation>();
  TXiMotifAnnulation* xi = BaseZK()->XiMotifAnnulation;
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle", "ModifierEstDefaut", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroMotifAnnulation", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauMotifsAnnulation.Elements", xi);
  RecenserProxyEntite<IServiceMotifAnnulation>(this);
}

void TServiceMotifAnnulation::RetirerDefaut(uint32_t AGardee) {
  TXiMotifAnnulation& xi = *BaseZK()->XiMotifAnnulation;
  for (uint32_t n : xi.Numeros()) {
    TypeMotifAnnulation m = *xi.Contenu(n);
    if (n == AGardee || !m.EstDefaut) continue;
    m.EstDefaut = false;
    xi.ModifierArticle(n, m);
  }
}

void TServiceMotifAnnulation::Creer(const std::string& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TXiMotifAnnulation& xi = *BaseZK()->XiMotifAnnulation;
  EnTransaction([&] {
    TypeMotifAnnulation m;
    xi.InitialiserArticle(m);
    m.Libelle = AMotif;
    m.EstDefaut = AEstDefaut;
    const uint32_t n = xi.CreerArticle(m);
    if (AEstDefaut) RetirerDefaut(n);
    ANumeroCree = n;
  });
}

void TServiceMotifAnnulation::ModifierLibelle(uint32_t ANumeroMotifAnnulation, const std::string& AMotif) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiMotifAnnulation, ANumeroMotifAnnulation, &TypeMotifAnnulation::Libelle, AMotif);
}

void TServiceMotifAnnulation::ModifierEstDefaut(uint32_t ANumeroMotifAnnulation) {
  VerifierAppelant();
  TXiMotifAnnulation& xi = *BaseZK()->XiMotifAnnulation;
  EnTransaction([&] {
    TypeMotifAnnulation m;
    xi.LireArticleExistant(ANumeroMotifAnnulation, m);
    if (m.EstDefaut) DeclencherResultat<TResultatBaseModificationElementParDefautImpossible>();
    RetirerDefaut(ANumeroMotifAnnulation);
    m.EstDefaut = true;
    xi.ModifierArticle(ANumeroMotifAnnulation, m);
  });
}

void TServiceMotifAnnulation::Supprimer(uint32_t ANumeroMotifAnnulation) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiMotifAnnulation& xi = *b.XiMotifAnnulation;
  VerifierSuppressionAutorisee(&xi, ANumeroMotifAnnulation);
  EnTransaction([&] {
    if (xi.Contenu(ANumeroMotifAnnulation)->EstDefaut)
      TRef<IResultat>(CreerRef<TResultatBaseArticleParDefaut>(&xi))->Declencher();
    if (!b.XiAnnulationCours->ChercherParNumeroMotifAnnulation(ANumeroMotifAnnulation).empty())
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    xi.Supprimer(ANumeroMotifAnnulation);
  });
}

TRef<IResultat> TServiceMotifAnnulation::SupprimerTableau(const std::vector<uint32_t>& ATableauMotifsAnnulation,
                                                          TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiMotifAnnulation, ATableauMotifsAnnulation, AOption,
                            [&](uint32_t n) { Supprimer(n); });
}

}  // namespace korvo
