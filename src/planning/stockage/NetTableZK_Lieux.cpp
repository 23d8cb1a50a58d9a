#include "planning/stockage/NetTableZK_Lieux.h"

#include <memory>

#include "bases/NetBaseTrans.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/StructureTable.h"

namespace korvo {

// ---- Countries ----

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

bool TNetProvince::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_PROVINCE");
  Colonne<TStructureChampCardinal>(t, "IDENT", false);
  Colonne<TStructureChampChaine>(t, "NOM", 80);
  t.SetContraintePK("PK_ZEK_PROVINCE", {"IDENT"});
  t.AjouterIndex("IX_ZEK_PROVINCE", true, {"NOM"});
  return true;
}

// ---- Places ----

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

}  // namespace korvo
