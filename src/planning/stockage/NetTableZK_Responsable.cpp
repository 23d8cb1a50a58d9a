#include "planning/stockage/NetTableZK_Responsable.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetHelperZK_Adresse.h"

namespace korvo {

namespace {
// Every layout: the shared fields copied, the address converted, the labels lenient.
template <class N>
void LireResponsable(TBaseXiZK* b, TXiClientServeur_* source, const N& net, TypeResponsable& a, TRef<IResultat>& e) {
  CopierChampsCommuns(net, a);
  TAdresseNetHelper::NetAdresseToAdresse(b, source, e, a.Adresse, net.Adresse);
  a.NumeroSituation = IdentVersNumero(b->XiSituation, net.IdentSituation, RegleTolerante, e, source);
  a.NumeroCivilite = IdentVersNumero(b->XiCivilite, net.IdentCivilite, RegleTolerante, e, source);
  a.NumeroProfession = IdentVersNumero(b->XiProfession, net.IdentProfession, RegleTolerante, e, source);
}
}  // namespace

void TNetResponsable::NetVersArticle(const TypeNetResponsable& net, TypeResponsable& a, TRef<IResultat>& erreurs) {
  LireResponsable(BaseXiZK(), Table(), net, a, erreurs);
}

template <class N>
void TNetResponsableAncien<N>::NetVersArticle(const N& net, TypeResponsable& a, TRef<IResultat>& erreurs) {
  LireResponsable(this->BaseXiZK(), this->Table(), net, a, erreurs);
}
template class TNetResponsableAncien<TypeNetResponsableAvant_8_0_5>;
template class TNetResponsableAncien<TypeNetResponsableAvant_10_0_0>;

void TNetResponsable::ArticleVersNet(const TypeResponsable& a, TypeNetResponsable& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  TAdresseNetHelper::AdresseToNetAdresse(b, Table(), erreurs, net.Adresse, a.Adresse);
  net.IdentSituation = Ecrire(b->XiSituation, a.NumeroSituation, RegleOptionnelle, erreurs);
  net.IdentCivilite = Ecrire(b->XiCivilite, a.NumeroCivilite, RegleOptionnelle, erreurs);
  net.IdentProfession = Ecrire(b->XiProfession, a.NumeroProfession, RegleOptionnelle, erreurs);
}

bool TNetResponsable::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_RESPONSABLE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 50, true);
  Colonne<TStructureChampChaine>(t, "PRENOMS", 30, true);
  for (const char* nom : {"IDENTCIVILITE", "IDENTSITUATION", "IDENTPROFESSION"})
    Colonne<TStructureChampReference>(t, nom, false);
  for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"}) Colonne<TStructureChampChaine>(t, nom, 60);
  Colonne<TStructureChampChaine>(t, "CODEPOSTAL", 8);
  for (const char* nom : {"IDENTLIEU", "IDENTPAYS", "IDENTPROVINCE"}) Colonne<TStructureChampReference>(t, nom, false);
  Colonne<TStructureChampChaine>(t, "EMAIL", 60);
  for (const char* nom : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO", "TELEPHONEBUREAU"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampBoolean>(t, "SMSAUTORISE");
  Colonne<TStructureChampBoolean>(t, "DESTINATAIREENVOIINFO");
  t.SetContraintePK("PK_ZEK_RESPONSABLE", {"IDENT"});
  t.AjouterContrainteFK("FK_RESPONSABLECIVILITE", "IDENTCIVILITE", DescriptionTable(tables, "TXiCivilite"));
  t.AjouterContrainteFK("FK_RESPONSABLESITUATION", "IDENTSITUATION", DescriptionTable(tables, "TXiSituation"));
  t.AjouterContrainteFK("FK_RESPONSABLEPROFESSION", "IDENTPROFESSION", DescriptionTable(tables, "TXiProfession"));
  t.AjouterContrainteFK("FK_RESPONSABLELIEU", "IDENTLIEU", DescriptionTable(tables, "TXiLieu"));
  t.AjouterContrainteFK("FK_RESPONSABLEPAYS", "IDENTPAYS", DescriptionTable(tables, "TXiPays"));
  t.AjouterContrainteFK("FK_RESPONSABLEPROVINCE", "IDENTPROVINCE", DescriptionTable(tables, "TXiProvince"));
  t.AjouterIndex("IX_ZEK_RESPONSABLE", true, {"NOM", "PRENOMS", "ADRESSE1", "IDENTCIVILITE"});
  return true;
}

void TNetResponsable::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetResponsable& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  RemplirLigneSQLDepuisChamps(c, net.Adresse);
  ValeurColonne(c, "TELEPHONEPORTABLEINDICATIF", net.TelephonePortable.Indicatif);
  ValeurColonne(c, "TELEPHONEPORTABLENUMERO", net.TelephonePortable.Numero);
}

TNetXi* TInstanciateurResponsable::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetResponsable, TAncienneStructure<TNetResponsableAvant_8_0_5, 8, 0, 5>,
                              TAncienneStructure<TNetResponsableAvant_10_0_0, 10, 0, 0>>(netBase, base->XiResponsable,
                                                                                         {8, 0, 0, 0}, "RSP");
}

}  // namespace korvo
