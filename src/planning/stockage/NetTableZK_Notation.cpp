#include "planning/stockage/NetTableZK_Notation.h"

#include <exception>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entete.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_Signature.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_LiensValeurs.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

// ---- Grading calendars ----

bool TNetCalendrierNotation::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_CALENDRIERNOTATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 30);
  t.SetContraintePK("PK_ZEK_CALENDRIERNOT", {"IDENT"});
  t.AjouterIndex("IX_ZEK_CALENDRIERNOT", true, {"LIBELLE"});
  return true;
}

// ---- Grading periods ----

namespace {
template <class N>
void LirePeriode(TBaseXiZK* b, TXiClientServeur_* source, const N& net, TypePeriodeNotation& a, TRef<IResultat>& e) {
  CopierChampsCommuns(net, a);
  a.NumeroCalendrierNotation =
      IdentVersNumero(b->XiCalendrierNotation, net.IdentCalendrierNotation, RegleOptionnelle, e, source);
  a.Proprietaire = IdentVersNumero(b->XiCopieUtilisateur, net.IdentProprietaire, RegleOptionnelle, e, source);
}
}  // namespace

void TNetPeriodeNotation::NetVersArticle(const TypeNetPeriodeNotation& net, TypePeriodeNotation& a,
                                         TRef<IResultat>& erreurs) {
  LirePeriode(BaseXiZK(), Table(), net, a, erreurs);
}
void TNetPeriodeNotationAvant11_0_4::NetVersArticle(const TypeNetPeriodeNotationAvant11_0_4& net,
                                                    TypePeriodeNotation& a, TRef<IResultat>& erreurs) {
  LirePeriode(BaseXiZK(), Table(), net, a, erreurs);
  a.Abrev = TXiPeriodeNotation::AbreviationParDefaut(net.Libelle);
}
void TNetPeriodeNotation::ArticleVersNet(const TypePeriodeNotation& a, TypeNetPeriodeNotation& net,
                                         TRef<IResultat>& erreurs) {
  CopierChampsCommuns(a, net);
  net.IdentCalendrierNotation =
      Ecrire(BaseXiZK()->XiCalendrierNotation, a.NumeroCalendrierNotation, RegleOptionnelle, erreurs);
  net.IdentProprietaire = Ecrire(BaseXiZK()->XiCopieUtilisateur, a.Proprietaire, RegleOptionnelle, erreurs);
}
bool TNetPeriodeNotation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_PERIODENOTATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 32);
  Colonne<TStructureChampReference>(t, "IDENTCALENDRIERNOTATION", false);
  Colonne<TStructureChampDate>(t, "DATEDEBUT", false);
  Colonne<TStructureChampDate>(t, "DATEFIN", false);
  Colonne<TStructureChampReference>(t, "IDENTPROPRIETAIRE", false);
  Colonne<TStructureChampCouleur>(t, "COULEUR", false);
  Colonne<TStructureChampChaine>(t, "ABREV", 5);
  t.SetContraintePK("PK_ZEK_PERIODENOTATION", {"IDENT"});
  t.AjouterContrainteFK("FK_PERIODECALENDRIERNOTATION", "IDENTCALENDRIERNOTATION",
                        DescriptionTable(tables, "TXiCalendrierNotation"));
  t.AjouterContrainteFK("FK_PERIODENOTCOPIEUTILISATEUR", "IDENTPROPRIETAIRE",
                        DescriptionTable(tables, "TXiCopieUtilisateur"));
  t.AjouterIndex("IX_ZEK_PERIODENOTATIONLIBELLE", true, {"LIBELLE"});
  return true;
}
void TNetPeriodeNotation::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetPeriodeNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
}

void TGestionnaireArticlesInitiauxPeriodeNotation::AjouterArticlesInitiaux(uint32_t nombreAvant) {
  if (nombreAvant != 0 || !FBaseXiZK) return;
  IStockageCalendrierNotation* service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServiceCalendrierNotation();
  if (!service) return;
  try {
    service->CreerArticlesExemples();
  } catch (const std::exception& e) {
    IgnorerException(e, "périodes de notation d'exemple non créées");
  }
}

// ---- Homework ----

bool TNetDevoir::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_DEVOIR");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTSERVICENOTATION", true);
  Colonne<TStructureChampDate>(t, "DATEDEVOIR", false);
  Colonne<TStructureChampDouble>(t, "COEFFICIENT", false);
  for (const char* nom : {"VERROUILLE", "FACULTATIF", "BONUS"}) Colonne<TStructureChampBoolean>(t, nom);
  Colonne<TStructureChampChaine>(t, "COMMENTAIRE", 255);
  Colonne<TStructureChampDouble>(t, "BAREME", false);
  Colonne<TStructureChampBoolean>(t, "RAMENERSUR20");
  Colonne<TStructureChampDate>(t, "DATEPUBLICATION", false);
  t.SetContraintePK("PK_ZEK_DEVOIR", {"IDENT"});
  t.AjouterContrainteFK("FK_DEVOIRSERVICENOTATION", "IDENTSERVICENOTATION",
                        DescriptionTable(tables, "TXiServiceNotation"));
  return true;
}
void TNetDevoir::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetDevoir& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "COEFFICIENT", DecimalCoefficient(net.Coefficient));
  ValeurColonne(c, "BAREME", DecimalCoefficient(net.Bareme));
}

// ---- Grading modules ----

bool TNetModuleNotation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_MODULENOTATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 30);
  Colonne<TStructureChampReference>(t, "IDENTRESSOURCE", false);
  Colonne<TStructureChampInteger>(t, "COEFFICIENT", false);
  Colonne<TStructureChampCardinal>(t, "ORDRE", false);
  t.SetContraintePK("PK_ZEK_MODULENOTATION", {"IDENT"});
  t.AjouterContrainteFK("FK_MODULENOTATIONRESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterIndex("IX_ZEK_MODULENOTATION", true, {"LIBELLE", "IDENTRESSOURCE"});
  return true;
}
// ---- Grades ----

bool TNetNoteDEleve::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_NOTEDELEVE");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampDouble>(t, "NOTE", false);
  Colonne<TStructureChampReference>(t, "IDENTELEVE", true);
  Colonne<TStructureChampReference>(t, "IDENTDEVOIR", true);
  t.SetContraintePK("PK_ZEK_NOTEDELEVE", {"IDENT"});
  t.AjouterContrainteFK("FK_NOTEDELEVEELEVE", "IDENTELEVE", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_NOTEDELEVEDEVOIR", "IDENTDEVOIR", DescriptionTable(tables, "TXiDevoir"));
  return true;
}
void TNetNoteDEleve::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetNoteDEleve& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "NOTE", DecimalNote(net.Note));
}

// ---- Appraisals ----

void TNetAppreciation::NetVersArticle(const TypeNetAppreciation& net, TypeAppreciation& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(net, a);
  a.GenreAppreciation = static_cast<TypeGenreAppreciation>(net.GenreAppreciation);
  a.NumeroEleve = Lire(b->XiEleve, net.IdentEleve, RegleObligatoire, erreurs);
  a.NumeroRelationPeriodeNotationServiceNotation =
      Lire(b->XiRelationPeriodeNotationServiceNotation, net.IdentRelationPeriodeNotationServiceNotation,
           RegleObligatoire, erreurs);
}
void TNetAppreciation::ArticleVersNet(const TypeAppreciation& a, TypeNetAppreciation& net, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  CopierChampsCommuns(a, net);
  net.GenreAppreciation = a.GenreAppreciation;
  net.IdentEleve = Ecrire(b->XiEleve, a.NumeroEleve, RegleObligatoire, erreurs);
  net.IdentRelationPeriodeNotationServiceNotation =
      Ecrire(b->XiRelationPeriodeNotationServiceNotation, a.NumeroRelationPeriodeNotationServiceNotation,
             RegleObligatoire, erreurs);
}
bool TNetAppreciation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  t.SetNomTable("ZEK_APPRECIATION");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTELEVE", true);
  Colonne<TStructureChampChaine>(t, "INTITULE", 255);
  Colonne<TStructureChampChaine>(t, "GENREAPPRECIATION", 50);
  Colonne<TStructureChampReference>(t, "IDENTRELPERIODESERVICE", true);
  t.SetContraintePK("PK_ZEK_APPRECIATION", {"IDENT"});
  t.AjouterContrainteFK("FK_APPRECIATIONELEVE", "IDENTELEVE", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_APPRECIATIONPERIODESERVICE", "IDENTRELPERIODESERVICE",
                        DescriptionTable(tables, "TXiRelationPeriodeNotationServiceNotation"));
  return true;
}
void TNetAppreciation::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetAppreciation& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTELEVE", int64_t{net.IdentEleve});
  ValeurColonne(c, "INTITULE", net.Intitule);
  std::string genre;
  LibelleGenreAppreciation(net.GenreAppreciation, genre);
  ValeurColonne(c, "GENREAPPRECIATION", genre);
  ValeurColonne(c, "IDENTRELPERIODESERVICE", int64_t{net.IdentRelationPeriodeNotationServiceNotation});
}

// ---- Report templates ----

namespace {
// The fields shared by both templates: copied, the letterhead option from its low byte, the letterhead and the
// signature optional.
template <class N, class T>
void LireMaquette(TBaseXiZK* b, TXiClientServeur_* source, const N& net, T& a, TRef<IResultat>& e) {
  CopierChampsCommuns(net, a);
  a.OptionEnteteEtablissement =
      static_cast<TypeOptionEnteteEtablissementPourReleveEtBulletin>(net.OptionEnteteEtablissement & 0xFF);
  a.NumeroEntete = IdentVersNumero(b->XiEntete, net.IdentEntete, RegleOptionnelle, e, source);
  a.NumeroSignature = IdentVersNumero(b->XiSignature, net.IdentSignature, RegleOptionnelle, e, source);
}
template <class T, class N>
void EcrireMaquette(TBaseXiZK* b, TXiClientServeur_* source, const T& a, N& net, TRef<IResultat>& e) {
  CopierChampsCommuns(a, net);
  net.OptionEnteteEtablissement = a.OptionEnteteEtablissement;
  net.IdentEntete = NumeroVersIdent(b->XiEntete, a.NumeroEntete, RegleOptionnelle, e, source);
  net.IdentSignature = NumeroVersIdent(b->XiSignature, a.NumeroSignature, RegleOptionnelle, e, source);
}
// The columns of both templates, `options` the report card's or the transcript's own (after the mention's label).
void DecrireMaquette(const TDictionnaireStructures& tables, TStructureTable& t, const char* table, const char* cle,
                     const char* fkEntete, const char* fkSignature, const char* index,
                     std::initializer_list<std::pair<const char*, bool>> propres) {
  t.SetNomTable(table);
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampChaine>(t, "LIBELLE", 255, true);
  Colonne<TStructureChampBoolean>(t, "ESTPARDEFAUT");
  Colonne<TStructureChampChaine>(t, "TITRE", 255);
  Colonne<TStructureChampInteger>(t, "OPTIONENTETEETAB", false);
  Colonne<TStructureChampChaine>(t, "NOMENTETE", 255);
  Colonne<TStructureChampReference>(t, "IDENTENTETE", false);
  for (const char* nom : {"OptionsEleve", "OptionsDestinataire", "OptionsMentionParticuliere"})
    Colonne<TStructureChampCardinal>(t, nom, false);
  Colonne<TStructureChampChaine>(t, "LIBELLEMENTION", 255);
  for (const auto& [nom, texte] : propres)
    if (texte)
      Colonne<TStructureChampChaine>(t, nom, 255);
    else
      Colonne<TStructureChampCardinal>(t, nom, false);
  for (const char* nom : {"OptionsQuelsServices", "OptionsQuelsSousServices", "OptionsVieScolaire"})
    Colonne<TStructureChampCardinal>(t, nom, false);
  Colonne<TStructureChampBoolean>(t, "AVECSIGNATAIRE");
  Colonne<TStructureChampChaine>(t, "NOMSIGNATAIRE", 255);
  Colonne<TStructureChampReference>(t, "IDENTSIGNATURE", false);
  t.SetContraintePK(cle, {"IDENT"});
  t.AjouterContrainteFK(fkEntete, "IDENTENTETE", DescriptionTable(tables, "TXiEntete"));
  t.AjouterContrainteFK(fkSignature, "IDENTSIGNATURE", DescriptionTable(tables, "TXiSignature"));
  t.AjouterIndex(index, true, {"LIBELLE"});
}
template <class N>
void RemplirMaquette(TDictionnaireStructureChamp& c, const N& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "OPTIONENTETEETAB", int64_t{net.OptionEnteteEtablissement});
  ValeurColonne(c, "OptionsEleve", int64_t{net.OptionsAffichageEleve});
  ValeurColonne(c, "OptionsDestinataire", int64_t{net.OptionsAffichageDestinataire});
  ValeurColonne(c, "OptionsMentionParticuliere", int64_t{net.OptionsAffichageMentionParticuliere});
  ValeurColonne(c, "OptionsQuelsServices", int64_t{net.OptionsAffichageQuelsServices});
  ValeurColonne(c, "OptionsQuelsSousServices", int64_t{net.OptionsAffichageQuelsSousServices});
  ValeurColonne(c, "OptionsVieScolaire", int64_t{net.OptionsAffichageVieScolaire});
}
}  // namespace

void TNetMaquetteBulletin::NetVersArticle(const TypeNetMaquetteBulletin& net, TypeMaquetteBulletin& a,
                                          TRef<IResultat>& erreurs) {
  LireMaquette(BaseXiZK(), Table(), net, a, erreurs);
}
void TNetMaquetteBulletinAvant11_0_2::NetVersArticle(const TypeNetMaquetteBulletinAvant11_0_2& net,
                                                     TypeMaquetteBulletin& a, TRef<IResultat>& erreurs) {
  LireMaquette(BaseXiZK(), Table(), net, a, erreurs);
  a.LibelleAppreciation = LireChaine(NetTableZK_Notation_RS_Appreciations);
  a.OptionsAffichageServiceEtMoyenne =
      static_cast<TypeEnsembleOptionServiceEtMoyennePourBulletin>(net.OptionsAffichageServiceEtMoyenne | 0x1000);
}
void TNetMaquetteBulletin::ArticleVersNet(const TypeMaquetteBulletin& a, TypeNetMaquetteBulletin& net,
                                          TRef<IResultat>& erreurs) {
  EcrireMaquette(BaseXiZK(), Table(), a, net, erreurs);
}
bool TNetMaquetteBulletin::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireMaquette(tables, t, "ZEK_MAQUETTEBULLETIN", "PK_ZEK_MAQUETTEBULLETIN", "FK_MBULLETINENTETE",
                  "FK_MBULLETINSIGNATURE", "IX_ZEK_MAQUETTEBULLETIN",
                  {{"LIBELLEAPPRECIATION", true}, {"OptionsServiceEtMoyenne", false}});
  return true;
}
void TNetMaquetteBulletin::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetMaquetteBulletin& net) {
  RemplirMaquette(c, net);
  ValeurColonne(c, "OptionsServiceEtMoyenne", int64_t{net.OptionsAffichageServiceEtMoyenne});
}

void TNetMaquetteReleve::NetVersArticle(const TypeNetMaquetteReleve& net, TypeMaquetteReleve& a,
                                        TRef<IResultat>& erreurs) {
  LireMaquette(BaseXiZK(), Table(), net, a, erreurs);
}
void TNetMaquetteReleve::ArticleVersNet(const TypeMaquetteReleve& a, TypeNetMaquetteReleve& net,
                                        TRef<IResultat>& erreurs) {
  EcrireMaquette(BaseXiZK(), Table(), a, net, erreurs);
}
bool TNetMaquetteReleve::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireMaquette(tables, t, "ZEK_MAQUETTERELEVE", "PK_ZEK_MAQUETTERELEVE", "FK_MRELEVEENTETE", "FK_MRELEVESIGNATURE",
                  "IX_ZEK_MAQUETTERELEVE", {{"OptionsAffichageDevoirs", false}});
  return true;
}
void TNetMaquetteReleve::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetMaquetteReleve& net) {
  RemplirMaquette(c, net);
  ValeurColonne(c, "OptionsAffichageDevoirs", int64_t{net.OptionsAffichageDevoirs});
}

template <class X>
void TGestionnaireArticlesInitiauxMaquette<X>::VerifierArticlesParDefaut(bool) {
  if (!FTable || FTable->NumeroParDefaut() != 0) return;
  try {
    TServicesStockageZK& services = TServicesStockageZK::DeLaBase(FBaseXiZK);
    if constexpr (std::is_same_v<X, TXiMaquetteBulletin>) {
      IStockageMaquetteBulletin& service = services.ServiceMaquetteBulletin();
      service.ModifierEstParDefaut(service.Creer(LireChaine(NetTableZK_Notation_RS_Standard)), true);
    } else {
      IStockageMaquetteReleve& service = services.ServiceMaquetteReleve();
      service.ModifierEstParDefaut(service.Creer(LireChaine(NetTableZK_Notation_RS_Standard)), true);
    }
  } catch (const std::exception& e) {
    IgnorerException(e, "maquette standard non créée");
  }
}

// ---- Instanciators ----

#define KORVO_INSTANCIER(Nom, Cle)                                                                \
  TNetXi* TInstanciateur##Nom::Instancier(TNetBase* netBase) {                                    \
    TBaseXiZK* base = BaseXiZKDe(netBase);                                                        \
    return base ? netBase->InscrireTable<TNet##Nom>(base->Xi##Nom, {11, 0, 0, 0}, Cle) : nullptr; \
  }
KORVO_INSTANCIER(Appreciation, "APPRECIATION")
#undef KORVO_INSTANCIER

TNetXi* TInstanciateurMaquetteBulletin::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      InscrireSelonVersion<TNetMaquetteBulletin, TAncienneStructure<TNetMaquetteBulletinAvant11_0_2, 11, 0, 2>>(
          netBase, base->XiMaquetteBulletin, {11, 0, 0, 0}, "MAQUETTEBULLETIN");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiMaquetteBulletin::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(
          korvo::CreerRef<TGestionnaireArticlesInitiauxMaquette<TXiMaquetteBulletin>>(base, base->XiMaquetteBulletin)));
  return net;
}

TNetXi* TInstanciateurMaquetteReleve::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = netBase->InscrireTable<TNetMaquetteReleve>(base->XiMaquetteReleve, {11, 0, 0, 0}, "MAQUETTERELEVE");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiMaquetteReleve::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(
          korvo::CreerRef<TGestionnaireArticlesInitiauxMaquette<TXiMaquetteReleve>>(base, base->XiMaquetteReleve)));
  return net;
}

TNetXi* TInstanciateurPeriodeNotation::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net = InscrireSelonVersion<TNetPeriodeNotation, TAncienneStructure<TNetPeriodeNotationAvant11_0_4, 11, 0, 4>>(
      netBase, base->XiPeriodeNotation, {11, 0, 0, 0}, "PERIODENOTATION");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiPeriodeNotation::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(korvo::CreerRef<TGestionnaireArticlesInitiauxPeriodeNotation>(base)));
  return net;
}

}  // namespace korvo
