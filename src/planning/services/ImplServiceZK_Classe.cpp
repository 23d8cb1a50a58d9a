#include "planning/services/ImplServiceZK_Classe.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_RessourceInterne.h"
#include "planning/services/ResultatBaseZK.h"
#include "planning/services/ResultatDebug.h"

namespace korvo {

void TServiceClasse::DefinirProxies() {
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceClasse>();
  DeclarerSerialisateursParametres(info.get());
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", b.XiRessource);
  for (const char* m :
       {"ModifierLiensSelonElevesDuTableau", "ModifierMaquetteBulletinDuTableau", "ModifierMaquetteReleveDuTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ATableauClasses.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMaquetteBulletinDuTableau", "ANumeroMaquette",
                                 b.XiMaquetteBulletin);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMaquetteReleveDuTableau", "ANumeroMaquette", b.XiMaquetteReleve);
  AjouterProxy(korvo::Creer<TProxyServiceRessource<IServiceClasse>>(this, this).release());
}

void TServiceClasse::Creer(const std::string& ACode, const std::string& ANom, uint32_t AEffectif, TColor ACouleur,
                           uint32_t& ANumeroCree) {
  CreerRessource(TypeGenreRessource::Classe, ACode, ANom, {}, ACouleur, 0, true, AEffectif, 0, false, ANumeroCree);
}

TRef<IResultat> TServiceClasse::LireClasse(uint32_t AClasse, TypeRessource& ARessource) {
  if (!DroitModifierClasses()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  TXiRessource& xi = *BaseZK()->XiRessource;
  VerifierModificationAutorisee(&xi, AClasse);
  xi.LireArticleExistant(AClasse, ARessource);
  if (ARessource.Genre != TypeGenreRessource::Classe)
    return TRef<IResultat>(korvo::CreerRef<TResultatBaseContexteIncorrect>());
  return nullptr;
}

TRef<IResultat> TServiceClasse::ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) {
  TypeRessource r;
  if (TRef<IResultat> autre = LireClasse(ANumeroRessource, r)) return autre;
  TXiRessource& xi = *BaseZK()->XiRessource;
  if (!DroitModifierClasses()) RefuserRessource<TResultatBaseDroitsInsuffisants>();
  EnTransaction([&] {
    if (r.LiensSelonEleves == ALiensSelonEleves) return;
    r.LiensSelonEleves = ALiensSelonEleves;
    xi.ModifierArticle(ANumeroRessource, r);
  });
  return nullptr;
}

TRef<IResultat> TServiceClasse::ModifierLiensSelonElevesDuTableau(const TTableau& ATableauClasses,
                                                                  bool ALiensSelonEleves,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, [&](uint32_t n) { return ModifierLiensSelonEleves(n, ALiensSelonEleves); });
}

template <class X>
TRef<IResultat> TServiceClasse::ModifierMaquette(uint32_t AClasse, uint32_t ANumeroMaquette, X* ATable,
                                                 uint32_t TypeRessource::*AChamp) {
  TypeRessource r;
  if (TRef<IResultat> autre = LireClasse(AClasse, r)) return autre;
  TXiRessource& xi = *BaseZK()->XiRessource;
  if (ANumeroMaquette == 0 || !ATable->ArticleExiste(ANumeroMaquette))
    throw EExceptionArticleInexistant(ATable, ANumeroMaquette);
  EnTransaction([&] {
    if (r.*AChamp == ANumeroMaquette) return;
    r.*AChamp = ANumeroMaquette;
    xi.ModifierArticle(AClasse, r);
  });
  return nullptr;
}

TRef<IResultat> TServiceClasse::ModifierMaquetteBulletinDuTableau(const TTableau& ATableauClasses,
                                                                  uint32_t ANumeroMaquette,
                                                                  TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, [&](uint32_t n) {
    return ModifierMaquette(n, ANumeroMaquette, BaseZK()->XiMaquetteBulletin, &TypeRessource::NumeroMaquetteBulletin);
  });
}

TRef<IResultat> TServiceClasse::ModifierMaquetteReleveDuTableau(const TTableau& ATableauClasses,
                                                                uint32_t ANumeroMaquette,
                                                                TypeOptionOperationTableau AOption) {
  return Tableau(ATableauClasses, AOption, [&](uint32_t n) {
    return ModifierMaquette(n, ANumeroMaquette, BaseZK()->XiMaquetteReleve, &TypeRessource::NumeroMaquetteReleve);
  });
}

}  // namespace korvo
