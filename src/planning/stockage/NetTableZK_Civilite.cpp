#include "planning/stockage/NetTableZK_Civilite.h"

#include <memory>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

bool TNetCivilite::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_CIVILITE");
  t.AjouterChamp(std::make_unique<TStructureChampCardinal>("IDENT", true));
  t.AjouterChamp(std::make_unique<TStructureChampChaine>("NOM", 25));
  t.SetContraintePK("PK_ZEK_CIVILITE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_CIVILITE", true, {"NOM"});
  return true;
}

void TNetCiviliteAvant10_0_2::NetVersArticle(const TypeNetCiviliteAvant10_0_2& net, TypeCivilite& a,
                                             TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Nom = TexteChaineCourte(net.Nom, erreurs, GetNom());
}

void TGestionnaireArticlesInitiauxCivilite::CreerArticlesStandard(uint32_t nombreArticles) {
  if (nombreArticles != 0 || !FBaseXiZK || !FBaseXiZK->XiCivilite) return;
  TXiCivilite* xi = FBaseXiZK->XiCivilite;
  for (const char* nom : {"M.", "Mlle", "Mme"}) {
    if (xi->ChercherParNom(nom) != 0) continue;
    try {
      xi->CreerArticle(TypeCivilite{0, nom});
    } catch (const std::exception& e) {
      IgnorerException(e, "civilité standard non créée");
    }
  }
}

TNetXi* TInstanciateurCivilite::Instancier(TNetBase* netBase) {
  TBaseXiZK* baseXiZK = BaseXiZKDe(netBase);
  if (!baseXiZK) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetCivilite, TAncienneStructure<TNetCiviliteAvant10_0_2, 10, 0, 2>>(
      netBase, baseXiZK->XiCivilite, {}, "CIVILITE");
  baseXiZK->AjouterGestionnaireArticlesInitiaux(
      TXiCivilite::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxCivilite>(baseXiZK)));
  return net;
}

}  // namespace korvo
