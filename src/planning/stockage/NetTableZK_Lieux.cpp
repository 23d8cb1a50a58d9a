#include "planning/stockage/NetTableZK_Lieux.h"

#include <memory>

#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

namespace {

TBaseXiZK* BaseDe(TNetBase* netBase) {
  auto* trans = dynamic_cast<TNetBaseTrans*>(netBase);
  return trans ? dynamic_cast<TBaseXiZK*>(trans->GetBaseXi()) : nullptr;
}

template <class C, class... A>
void Colonne(TStructureTable& table, A&&... args) {
  table.AjouterChamp(std::make_unique<C>(std::forward<A>(args)...));
}
void Chaine(TDictionnaireStructureChamp& c, std::string_view nom, const std::string& v) {
  if (auto* champ = c.Champ<TStructureChampChaine>(nom)) champ->SetValeur(v);
}
void Cardinal(TDictionnaireStructureChamp& c, std::string_view nom, uint32_t v) {
  if (auto* champ = c.Champ<TStructureChampCardinal>(nom)) champ->SetValeur(v);
}

}  // namespace

// ---- Countries ----

void TNetPays::NetVersArticle(const TypeNetPays& net, TypePays& a, TRef<IResultat>&) {
  a.Ident = net.Ident;
  a.Code = net.Code;
  a.Nom = net.Nom;
  a.Nationalite = net.Nationalite;
}

void TNetPays::ArticleVersNet(const TypePays& a, TypeNetPays& net, TRef<IResultat>&) {
  net.Ident = a.Ident;
  net.Code = a.Code;
  net.Nom = a.Nom;
  net.Nationalite = a.Nationalite;
}

bool TNetPays::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_PAYS");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "CODE", 3, true);
  Colonne<TStructureChampChaine>(t, "NOM", 30, true);
  Colonne<TStructureChampChaine>(t, "NATIONALITE", 30, true);
  t.SetContraintePK("PK_ZEK_PAYS", {"IDENT"});
  t.AjouterIndex("IX_ZEK_PAYS_NOM", true, {"NOM"});
  t.AjouterIndex("IX_ZEK_PAYS_NATIONALITE", true, {"NATIONALITE"});
  return true;
}

void TNetPays::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetPays& net) {
  Cardinal(c, "IDENT", net.Ident);
  Chaine(c, "CODE", net.Code);
  Chaine(c, "NOM", net.Nom);
  Chaine(c, "NATIONALITE", net.Nationalite);
}

// ---- Provinces ----

void TNetProvince::NetVersArticle(const TypeNetProvince& net, TypeProvince& a, TRef<IResultat>&) {
  a.Ident = net.Ident;
  a.Nom = net.Nom;
}

void TNetProvince::ArticleVersNet(const TypeProvince& a, TypeNetProvince& net, TRef<IResultat>&) {
  net.Ident = a.Ident;
  net.Nom = a.Nom;
}

bool TNetProvince::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_PROVINCE");
  Colonne<TStructureChampCardinal>(t, "IDENT", false);
  Colonne<TStructureChampChaine>(t, "NOM", 80);
  t.SetContraintePK("PK_ZEK_PROVINCE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_PROVINCE", true, {"NOM"});
  return true;
}

void TNetProvince::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetProvince& net) {
  Cardinal(c, "IDENT", net.Ident);
  Chaine(c, "NOM", net.Nom);
}

// ---- Places ----

void TNetLieu::NetVersArticle(const TypeNetLieu& net, TypeLieu& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.NumeroPays = Lire(BaseXiZK()->XiPays, net.IdentPays, RegleOptionnelle, erreurs);
  a.Libelle = net.Libelle;
}

void TNetLieu::ArticleVersNet(const TypeLieu& a, TypeNetLieu& net, TRef<IResultat>& erreurs) {
  net.Ident = a.Ident;
  net.IdentPays = Ecrire(BaseXiZK()->XiPays, a.NumeroPays, RegleOptionnelle, erreurs);
  net.Libelle = a.Libelle;
}

bool TNetLieu::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_LIEU");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 30, true);
  Colonne<TStructureChampReference>(t, "IDENTPAYS", false);
  t.SetContraintePK("PK_ZEK_LIEU", {"IDENT"});
  t.AjouterIndex("IX_ZEK_LIEU", true, {"LIBELLE"});
  auto it = tables.find("TXiPays");
  t.AjouterContrainteFK("FK_LIEUPAYS", "IDENTPAYS", it == tables.end() ? nullptr : it->second);
  return true;
}

void TNetLieu::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetLieu& net) {
  Cardinal(c, "IDENT", net.Ident);
  Chaine(c, "LIBELLE", net.Libelle);
  Cardinal(c, "IDENTPAYS", net.IdentPays);
}

// ---- Admission modes ----

void TNetModaliteAdmission::NetVersArticle(const TypeNetModaliteAdmission& net, TypeModaliteAdmission& a,
                                           TRef<IResultat>&) {
  a.Ident = net.Ident;
  a.Libelle = net.Libelle;
}

void TNetModaliteAdmission::ArticleVersNet(const TypeModaliteAdmission& a, TypeNetModaliteAdmission& net,
                                           TRef<IResultat>&) {
  net.Ident = a.Ident;
  net.Libelle = a.Libelle;
}

bool TNetModaliteAdmission::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_MODALITEADMISSION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 60, true);
  t.SetContraintePK("PK_ZEK_MODALITEADMISSION", {"IDENT"});
  t.AjouterIndex("IX_ZEK_MODALITEADMISSION", true, {"LIBELLE"});
  return true;
}

void TNetModaliteAdmission::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetModaliteAdmission& net) {
  Cardinal(c, "IDENT", net.Ident);
  Chaine(c, "LIBELLE", net.Libelle);
}

void TNetModaliteAdmissionAvant11_0_0::NetVersArticle(const TypeNetModaliteAdmissionAvant11_0_0& net,
                                                      TypeModaliteAdmission& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Libelle = TexteChaineCourte(net.Libelle, erreurs, GetNom());
}

// ---- Instanciators ----

TNetXi* TInstanciateurPays::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseDe(netBase);
  return base ? netBase->InscrireTable<TNetPays>(base->XiPays, {}, "PAYS") : nullptr;
}

TNetXi* TInstanciateurProvince::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseDe(netBase);
  return base ? netBase->InscrireTable<TNetProvince>(base->XiProvince, {8, 0, 5, 0}, "PROVINCE") : nullptr;
}

TNetXi* TInstanciateurLieu::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseDe(netBase);
  return base ? netBase->InscrireTable<TNetLieu>(base->XiLieu, {}, "LIEU") : nullptr;
}

TNetXi* TInstanciateurModaliteAdmission::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseDe(netBase);
  if (!base) return nullptr;
  static const std::vector<uint8_t> kTexte{11, 0, 0};
  if (TypeVersion::ComparerNumeros(netBase->GetVersion().Numeros, kTexte) < 0)
    return netBase->InscrireTable<TNetModaliteAdmissionAvant11_0_0>(base->XiModaliteAdmission, {4, 0, 6, 0},
                                                                    "MODALITEADMISSION");
  return netBase->InscrireTable<TNetModaliteAdmission>(base->XiModaliteAdmission, {4, 0, 6, 0}, "MODALITEADMISSION");
}

}  // namespace korvo
