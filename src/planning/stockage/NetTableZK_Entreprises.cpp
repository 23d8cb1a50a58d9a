#include "planning/stockage/NetTableZK_Entreprises.h"

#include <exception>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Civilite.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetHelperZK_Adresse.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Labels ----

TDescriptionLibelle TNetActiviteEntreprise::Description() const {
  return {"ZEK_ACTIVITEENTREPRISE", "NOM", 30, "PK_ZEK_ACTIVITEENTREPRISE", "IX_ZEK_ACTIVITEENTREPRISE"};
}
TDescriptionLibelle TNetFonctionDansEntreprise::Description() const {
  return {"ZEK_FONCTIONDANSENTREPRISE", "NOM", 30, "PK_ZEK_FONCTIONDANSENTREPRISE", "IX_ZEK_FONCTIONDANSENTREPRISE"};
}
TDescriptionLibelle TNetAvantageEnNature::Description() const {
  return {"ZEK_AvantageEnNature", "LIBELLE", 255, "PK_ZEK_AvantageEnNature"};
}
TDescriptionLibelle TNetProfession::Description() const {
  return {"ZEK_PROFESSION", "LIBELLE", 50, "PK_ZEK_PROFESSION", "IX_ZEK_PROFESSION"};
}
TDescriptionLibelle TNetLienParente::Description() const {
  return {"ZEK_LIENPARENTE", "LIBELLE", 50, "PK_ZEK_LIENPARENTE", "IX_ZEK_LIENPARENTE"};
}

void TGestionnaireArticlesInitiauxAvantageEnNature::AjouterArticlesInitiaux(uint32_t) {
  if (!FBaseXiZK || !FBaseXiZK->XiAvantageEnNature) return;
  IStockageAvantageEnNature& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceAvantageEnNature();
  for (const TChaineRessource* texte :
       {&NetTableZK_Entreprises_RS_Transport, &NetTableZK_Entreprises_RS_TicketsRestaurant,
        &NetTableZK_Entreprises_RS_Hebergement}) {
    const std::string libelle = LireChaine(*texte);
    if (FBaseXiZK->XiAvantageEnNature->ChercherParLibelle(libelle) != 0) continue;
    try {
      service.Creer(libelle);
    } catch (const std::exception& e) {
      IgnorerException(e, "avantage en nature standard non créé");
    }
  }
}

// ---- Companies ----

template <class N, bool Ancien>
void TNetEntreprise_Base<N, Ancien>::NetVersArticle(const N& net, TypeEntreprise& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  TAdresseNetHelper::NetAdresseToAdresse(b, this->Table(), erreurs, a.Adresse, net.Adresse, RegleOptionnelle);
  a.NumeroActiviteEntreprise =
      this->Lire(b->XiActiviteEntreprise, net.IdentActiviteEntreprise, RegleOptionnelle, erreurs);
  a.Responsable.NumeroCivilite = this->Lire(b->XiCivilite, net.Responsable.IdentCivilite, RegleOptionnelle, erreurs);
  a.Responsable.NumeroFonction =
      this->Lire(b->XiFonctionDansEntreprise, net.Responsable.IdentFonction, RegleOptionnelle, erreurs);
  a.Proprietaire = 0;
  if constexpr (!Ancien)
    a.Proprietaire = this->Lire(b->XiCopieUtilisateur, net.IdentProprietaire, RegleOptionnelle, erreurs);
}

template <class N, bool Ancien>
void TNetEntreprise_Base<N, Ancien>::ArticleVersNet(const TypeEntreprise& a, N& net, TRef<IResultat>& erreurs) {
  if constexpr (Ancien) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  } else {
    TBaseXiZK* b = this->BaseXiZK();
    CopierChampsCommuns(a, net);
    TAdresseNetHelper::AdresseToNetAdresse(b, this->Table(), erreurs, net.Adresse, a.Adresse);
    net.IdentActiviteEntreprise =
        this->Ecrire(b->XiActiviteEntreprise, a.NumeroActiviteEntreprise, RegleOptionnelle, erreurs);
    net.Responsable.IdentCivilite =
        this->Ecrire(b->XiCivilite, a.Responsable.NumeroCivilite, RegleOptionnelle, erreurs);
    net.Responsable.IdentFonction =
        this->Ecrire(b->XiFonctionDansEntreprise, a.Responsable.NumeroFonction, RegleOptionnelle, erreurs);
    net.IdentProprietaire = this->Ecrire(b->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
  }
}

template class TNetEntreprise_Base<TypeNetEntreprise, false>;
template class TNetEntreprise_Base<TypeNetEntrepriseAvant11_0_0, true>;

// The name index is not unique, as in memory: companies of the same name are valid and must export.
bool TNetEntreprise::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_ENTREPRISE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "NOM", 30);
  for (const char* nom : {"ADRESSE1", "ADRESSE2", "ADRESSE3", "ADRESSE4"}) Colonne<TStructureChampChaine>(t, nom, 60);
  Colonne<TStructureChampChaine>(t, "CODEPOSTAL", 5);
  for (const char* nom : {"IDENTLIEU", "IDENTPAYS", "IDENTPROVINCE"}) Colonne<TStructureChampReference>(t, nom, false);
  for (const char* nom : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO", "FAX"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampReference>(t, "IDENTACTIVITEENTREPRISE", false);
  Colonne<TStructureChampChaine>(t, "APE", 5);
  Colonne<TStructureChampReference>(t, "IDENTRESPONSABLECIVILITE", false);
  Colonne<TStructureChampChaine>(t, "RESPONSABLENOM", 30);
  Colonne<TStructureChampChaine>(t, "RESPONSABLEPRENOMS", 30);
  Colonne<TStructureChampReference>(t, "IDENTRESPONSABLEFONCTION", false);
  Colonne<TStructureChampChaine>(t, "RESPONSABLEMAIL", 30);
  for (const char* nom :
       {"RESPONSABLETELEPHONEFIXE", "RESPONSABLETELPORTINDICATIF", "RESPONSABLETELPORTNUMERO", "RESPONSABLEFAX"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  t.SetContraintePK("PK_ZEK_ENTREPRISE", {"IDENT"});
  t.AjouterContrainteFK("FK_ENTREPRISELIEU", "IDENTLIEU", DescriptionTable(tables, "TXiLieu"));
  t.AjouterContrainteFK("FK_ENTREPRISEPAYS", "IDENTPAYS", DescriptionTable(tables, "TXiPays"));
  t.AjouterContrainteFK("FK_ENTREPRISEPROVINCE", "IDENTPROVINCE", DescriptionTable(tables, "TXiProvince"));
  t.AjouterContrainteFK("FK_ENTREPRISEACTIVITE", "IDENTACTIVITEENTREPRISE",
                        DescriptionTable(tables, "TXiActiviteEntreprise"));
  t.AjouterContrainteFK("FK_RESPONSABLEENTREPRISECIV", "IDENTRESPONSABLECIVILITE",
                        DescriptionTable(tables, "TXiCivilite"));
  t.AjouterContrainteFK("FK_RESPONSABLEENTREPRISEFONCT", "IDENTRESPONSABLEFONCTION",
                        DescriptionTable(tables, "TXiFonctionDansEntreprise"));
  t.AjouterContrainteFK("FK_ENTREPRISEPROPRIO", "IDENTPROPRIETAIRE", DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_ENTREPRISE", false, {"NOM"});
  return true;
}

void TNetEntreprise::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetEntreprise& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  RemplirLigneSQLDepuisChamps(c, net.Adresse);
  ValeurColonne(c, "TELEPHONEPORTABLEINDICATIF", net.TelephonePortable.Indicatif);
  ValeurColonne(c, "TELEPHONEPORTABLENUMERO", net.TelephonePortable.Numero);
  const TypeNetResponsableEntreprise& r = net.Responsable;
  ValeurColonne(c, "IDENTRESPONSABLECIVILITE", int64_t{r.IdentCivilite});
  ValeurColonne(c, "RESPONSABLENOM", r.Nom);
  ValeurColonne(c, "RESPONSABLEPRENOMS", r.Prenoms);
  ValeurColonne(c, "IDENTRESPONSABLEFONCTION", int64_t{r.IdentFonction});
  ValeurColonne(c, "RESPONSABLEMAIL", r.Email);
  ValeurColonne(c, "RESPONSABLETELEPHONEFIXE", r.TelephoneFixe);
  ValeurColonne(c, "RESPONSABLETELPORTINDICATIF", r.TelephonePortable.Indicatif);
  ValeurColonne(c, "RESPONSABLETELPORTNUMERO", r.TelephonePortable.Numero);
  ValeurColonne(c, "RESPONSABLEFAX", r.Fax);
}

// ---- Supervisors ----

template <class N, bool Ancien>
void TNetMaitreDeStage_Base<N, Ancien>::NetVersArticle(const N& net, TypeMaitreDeStage& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = this->BaseXiZK();
  CopierChampsCommuns(net, a);
  a.NumeroCivilite = this->Lire(b->XiCivilite, net.NumeroCivilite, RegleOptionnelle, erreurs);
  a.NumeroEntreprise = this->Lire(b->XiEntreprise, net.NumeroEntreprise, RegleOptionnelle, erreurs);
  a.NumeroFonction = this->Lire(b->XiFonctionDansEntreprise, net.NumeroFonction, RegleOptionnelle, erreurs);
  a.Proprietaire = 0;
  if constexpr (!Ancien)
    a.Proprietaire = this->Lire(b->XiCopieUtilisateur, net.IdentProprietaire, RegleOptionnelle, erreurs);
}

template <class N, bool Ancien>
void TNetMaitreDeStage_Base<N, Ancien>::ArticleVersNet(const TypeMaitreDeStage& a, N& net, TRef<IResultat>& erreurs) {
  if constexpr (Ancien) {
    LeverErreurNet<EExceptionSerialisationArticle>(Format(NetXiZK_RS_StructureAncienne, {this->GetNom()}));
  } else {
    TBaseXiZK* b = this->BaseXiZK();
    CopierChampsCommuns(a, net);
    net.NumeroCivilite = this->Ecrire(b->XiCivilite, a.NumeroCivilite, RegleOptionnelle, erreurs);
    net.NumeroEntreprise = this->Ecrire(b->XiEntreprise, a.NumeroEntreprise, RegleOptionnelle, erreurs);
    net.NumeroFonction = this->Ecrire(b->XiFonctionDansEntreprise, a.NumeroFonction, RegleOptionnelle, erreurs);
    net.IdentProprietaire = this->Ecrire(b->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
  }
}

template class TNetMaitreDeStage_Base<TypeNetMaitreDeStage, false>;
template class TNetMaitreDeStage_Base<TypeNetMaitreDeStageAvant11_0_4, true>;

// The unique index is the memory one (name, first names, company): two supervisors of the same name in two
// companies are valid and must export.
bool TNetMaitreDeStage::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MAITREDESTAGE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTCIVILITE", false);
  for (const char* nom : {"NOM", "PRENOMS", "EMAIL"}) Colonne<TStructureChampChaine>(t, nom, 30);
  for (const char* nom : {"TELEPHONEFIXE", "TELEPHONEPORTABLEINDICATIF", "TELEPHONEPORTABLENUMERO", "FAX"})
    Colonne<TStructureChampChaine>(t, nom, 20);
  Colonne<TStructureChampReference>(t, "IDENTENTREPRISE", false);
  Colonne<TStructureChampReference>(t, "IDENTFONCTION", false);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  t.SetContraintePK("PK_ZEK_MAITREDESTAGE", {"IDENT"});
  t.AjouterContrainteFK("FK_MAITREDESTAGECIVILITE", "IDENTCIVILITE", DescriptionTable(tables, "TXiCivilite"));
  t.AjouterContrainteFK("FK_MAITREDESTAGEENTREPRISE", "IDENTENTREPRISE", DescriptionTable(tables, "TXiEntreprise"));
  t.AjouterContrainteFK("FK_MAITREDESTAGEFONCTION", "IDENTFONCTION",
                        DescriptionTable(tables, "TXiFonctionDansEntreprise"));
  t.AjouterContrainteFK("FK_MAITREDESTAGEPROPRIO", "IDENTPROPRIETAIRE",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_MAITREDESTAGE", true, {"NOM", "PRENOMS", "IDENTENTREPRISE"});
  return true;
}

void TNetMaitreDeStage::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetMaitreDeStage& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTCIVILITE", int64_t{net.NumeroCivilite});
  ValeurColonne(c, "TELEPHONEPORTABLEINDICATIF", net.TelephonePortable.Indicatif);
  ValeurColonne(c, "TELEPHONEPORTABLENUMERO", net.TelephonePortable.Numero);
  ValeurColonne(c, "IDENTENTREPRISE", int64_t{net.NumeroEntreprise});
  ValeurColonne(c, "IDENTFONCTION", int64_t{net.NumeroFonction});
}

// ---- Internship dates and documents ----

void TNetDatesDeStage::NetVersArticle(const TypeNetDatesDeStage& net, TypeDatesDeStage& a, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.NumeroStage = Lire(BaseXiZK()->XiStage, net.NumeroStage, RegleOptionnelle, erreurs);
}

void TNetDatesDeStage::ArticleVersNet(const TypeDatesDeStage& a, TypeNetDatesDeStage& net, TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.NumeroStage = Ecrire(BaseXiZK()->XiStage, a.NumeroStage, RegleOptionnelle, erreurs);
}

bool TNetDatesDeStage::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_DATESDESTAGE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTSTAGE", false);
  Colonne<TStructureChampDate>(t, "DATEDEBUT", false);
  Colonne<TStructureChampDate>(t, "DATEFIN", false);
  t.SetContraintePK("PK_ZEK_DATESDESTAGE", {"IDENT"});
  t.AjouterContrainteFK("FK_DATESDESTAGESTAGE", "IDENTSTAGE", DescriptionTable(tables, "TXiStage"));
  t.AjouterIndex("IX_ZEK_DATESDESTAGE_DTDEB", false, {"DATEDEBUT"});
  t.AjouterIndex("IX_ZEK_DATESDESTAGE_STAGE", false, {"IDENTSTAGE"});
  return true;
}

void TNetDatesDeStage::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetDatesDeStage& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTSTAGE", int64_t{net.NumeroStage});
}

void TNetDocumentDeStage::NetVersArticle(const TypeNetDocumentDeStage& net, TypeDocumentDeStage& a,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(net, a);
  a.NumeroStage = Lire(BaseXiZK()->XiStage, net.IdentStage, RegleObligatoire, erreurs);
  a.NumeroFichierExterne = Lire(BaseXiZK()->XiFichierExterne, net.IdentFichierExterne, RegleObligatoire, erreurs);
}

void TNetDocumentDeStage::ArticleVersNet(const TypeDocumentDeStage& a, TypeNetDocumentDeStage& net,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentStage = Ecrire(BaseXiZK()->XiStage, a.NumeroStage, RegleObligatoire, erreurs);
  net.IdentFichierExterne = Ecrire(BaseXiZK()->XiFichierExterne, a.NumeroFichierExterne, RegleObligatoire, erreurs);
}

bool TNetDocumentDeStage::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_DOCUMENTDESTAGE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTSTAGE", true);
  Colonne<TStructureChampReference>(t, "IDENTFICHIEREXTERNE", true);
  Colonne<TStructureChampChaine>(t, "PATHORIGINALSURCLIENT", 255);
  t.SetContraintePK("PK_ZEK_DOCUMENTDESTAGE", {"IDENT"});
  t.AjouterContrainteFK("FK_DOCUMENTDESTAGESTAGE", "IDENTSTAGE", DescriptionTable(tables, "TXiStage"));
  t.AjouterContrainteFK("FK_DOCUMENTDESTAGEFICHIEREXT", "IDENTFICHIEREXTERNE",
                        DescriptionTable(tables, "TXiFichierExterne"));
  return true;
}

// ---- Instanciators ----

#define KORVO_INSTANCIER(Nom, Creation, Cle)                                                 \
  TNetXi* TInstanciateur##Nom::Instancier(TNetBase* netBase) {                               \
    TBaseXiZK* base = BaseXiZKDe(netBase);                                                   \
    return base ? netBase->InscrireTable<TNet##Nom>(base->Xi##Nom, Creation, Cle) : nullptr; \
  }
KORVO_INSTANCIER(ActiviteEntreprise, (std::vector<uint8_t>{10, 0, 0, 0}), "ACTIVITEENTREPRISE")
KORVO_INSTANCIER(FonctionDansEntreprise, (std::vector<uint8_t>{10, 0, 0, 0}), "FONCTIONDANSENTREPRISE")
KORVO_INSTANCIER(DatesDeStage, (std::vector<uint8_t>{10, 0, 0, 0}), "DATESDESTAGE")
KORVO_INSTANCIER(DocumentDeStage, (std::vector<uint8_t>{10, 0, 0, 0}), "DOS")
KORVO_INSTANCIER(Profession, (std::vector<uint8_t>{8, 0, 0, 0}), "PON")
KORVO_INSTANCIER(LienParente, (std::vector<uint8_t>{8, 0, 0, 0}), "LPA")
#undef KORVO_INSTANCIER

TNetXi* TInstanciateurAvantageEnNature::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      netBase->InscrireTable<TNetAvantageEnNature>(base->XiAvantageEnNature, {11, 0, 0, 0}, "AVANTAGEENNATURE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiAvantageEnNature::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxAvantageEnNature>(base)));
  return net;
}

TNetXi* TInstanciateurEntreprise::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetEntreprise, TAncienneStructure<TNetEntrepriseAvant11_0_0, 11, 0, 0>>(
      netBase, base->XiEntreprise, {10, 0, 0, 0}, "ENTREPRISE");
}

TNetXi* TInstanciateurMaitreDeStage::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  return InscrireSelonVersion<TNetMaitreDeStage, TAncienneStructure<TNetMaitreDeStageAvant11_0_4, 11, 0, 4>>(
      netBase, base->XiMaitreDeStage, {10, 0, 0, 0}, "MAITREDESTAGE");
}

}  // namespace korvo
