#include "planning/stockage/NetTableZK_Civilite.h"

#include <memory>

#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

void TNetCivilite::NetVersArticle(const TypeNetCivilite& net, TypeCivilite& a, TRef<IResultat>&) {
  a.Ident = net.Ident;
  a.Nom = net.Nom;
}

void TNetCivilite::ArticleVersNet(const TypeCivilite& a, TypeNetCivilite& net, TRef<IResultat>&) {
  net.Ident = a.Ident;
  net.Nom = a.Nom;
}

bool TNetCivilite::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_CIVILITE");
  t.AjouterChamp(std::make_unique<TStructureChampCardinal>("IDENT", true));
  t.AjouterChamp(std::make_unique<TStructureChampChaine>("NOM", 25));
  t.SetContraintePK("PK_ZEK_CIVILITE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_CIVILITE", true, {"NOM"});
  return true;
}

void TNetCivilite::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetCivilite& net) {
  if (auto* champ = c.Champ<TStructureChampCardinal>("IDENT")) champ->SetValeur(net.Ident);
  if (auto* champ = c.Champ<TStructureChampChaine>("NOM")) champ->SetValeur(net.Nom);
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
    } catch (const std::exception&) {
    }
  }
}

TNetXi* TInstanciateurCivilite::Instancier(TNetBase* netBase) {
  auto* trans = dynamic_cast<TNetBaseTrans*>(netBase);
  auto* baseXiZK = trans ? dynamic_cast<TBaseXiZK*>(trans->GetBaseXi()) : nullptr;
  if (!baseXiZK) return nullptr;
  static const std::vector<uint8_t> kTexte{10, 0, 2};
  TNetXi* net =
      TypeVersion::ComparerNumeros(netBase->GetVersion().Numeros, kTexte) < 0
          ? static_cast<TNetXi*>(netBase->InscrireTable<TNetCiviliteAvant10_0_2>(baseXiZK->XiCivilite, {}, "CIVILITE"))
          : netBase->InscrireTable<TNetCivilite>(baseXiZK->XiCivilite, {}, "CIVILITE");
  baseXiZK->AjouterGestionnaireArticlesInitiaux(
      TXiCivilite::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::Creer<TGestionnaireArticlesInitiauxCivilite>(baseXiZK)));
  return net;
}

}  // namespace korvo
