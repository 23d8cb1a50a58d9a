#include "planning/stockage/NetTableZK_Lieux.h"

#include <memory>

#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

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

void TNetModaliteAdmissionAvant11_0_0::NetVersArticle(const TypeNetModaliteAdmissionAvant11_0_0& net,
                                                      TypeModaliteAdmission& a, TRef<IResultat>& erreurs) {
  a.Ident = net.Ident;
  a.Libelle = TexteChaineCourte(net.Libelle, erreurs, GetNom());
}

// ---- Instanciators ----

TNetXi* TInstanciateurPays::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetPays>(base->XiPays, {}, "PAYS") : nullptr;
}

TNetXi* TInstanciateurProvince::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetProvince>(base->XiProvince, {8, 0, 5, 0}, "PROVINCE") : nullptr;
}

TNetXi* TInstanciateurLieu::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  return base ? netBase->InscrireTable<TNetLieu>(base->XiLieu, {}, "LIEU") : nullptr;
}

TNetXi* TInstanciateurModaliteAdmission::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetModaliteAdmission, TAncienneStructure<TNetModaliteAdmissionAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiModaliteAdmission, {4, 0, 6, 0}, "MODALITEADMISSION");
}

}  // namespace korvo
