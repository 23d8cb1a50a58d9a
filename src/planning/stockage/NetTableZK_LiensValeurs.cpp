#include "planning/stockage/NetTableZK_LiensValeurs.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_Cursus.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Entreprises.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_Famille.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Module.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_SousFamille.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetTableZK_Cursus.h"

namespace korvo {

std::string TexteArrondi(uint8_t arrondi) {
  static const TChaineRessource* const kTextes[] = {&NetTableZK_LiensValeurs_RS_PasDArrondi,
                                                    &NetTableZK_LiensValeurs_RS_DemiPointSuperieur,
                                                    &NetTableZK_LiensValeurs_RS_PointSuperieur,
                                                    &NetTableZK_LiensValeurs_RS_DixiemePointSuperieur,
                                                    &NetTableZK_LiensValeurs_RS_DemiPointLePlusProche,
                                                    &NetTableZK_LiensValeurs_RS_PointLePlusProche,
                                                    &NetTableZK_LiensValeurs_RS_DixiemePointLePlusProche};
  return arrondi < std::size(kTextes) ? LireChaine(*kTextes[arrondi]) : std::string();
}

double DecimalCoefficient(uint16_t mot) { return (mot >> 8) + (mot & 0xFF) / 100.0; }

double DecimalNote(uint16_t mot) {
  if (mot >= 0xFFF9) return 0;
  const double valeur = DecimalCoefficient(static_cast<uint16_t>(mot & 0x7FFF));
  return (mot & 0x8000) ? -valeur : valeur;
}

namespace {
constexpr TRegleReference R = RegleObligatoire;

// The table the element of a family link lies in, by its genre.
TXiClientServeur_* TableElementFamille(TBaseXiZK* b, uint8_t genre) {
  switch (genre) {
    case GF_Matieres:
      return b->XiMatiere;
    case GF_Eleves:
      return b->XiEleve;
    case GF_Cursus:
      return b->XiCursus;
    case GF_Modules:
      return b->XiModule;
    case GF_Cours:
      return b->XiCours;
    case GF_Entreprises:
      return b->XiEntreprise;
    case GF_MaitresDeStage:
      return b->XiMaitreDeStage;
    case GF_PeriodesNotation:
      return b->XiPeriodeNotation;
    case GF_PanneauLumineux:
      return b->XiPanneauLumineux;
    default:
      return b->XiRessource;
  }
}

// The columns "IDENT" (not null) and the others of a link table with values, in order.
struct TColonneLien {
  const char* Nom;
  enum { Reference, Cardinal, Booleen, Date, Decimal, Chaine } Genre;
  bool NonNul = false;
};
void DecrireColonnes(TStructureTable& t, const char* table, const char* cle, std::initializer_list<TColonneLien> cs) {
  t.SetNomTable(table);
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  for (const TColonneLien& c : cs) {
    switch (c.Genre) {
      case TColonneLien::Reference:
        Colonne<TStructureChampReference>(t, c.Nom, c.NonNul);
        break;
      case TColonneLien::Cardinal:
        Colonne<TStructureChampCardinal>(t, c.Nom, c.NonNul);
        break;
      case TColonneLien::Booleen:
        Colonne<TStructureChampBoolean>(t, c.Nom, c.NonNul);
        break;
      case TColonneLien::Date:
        Colonne<TStructureChampDate>(t, c.Nom, c.NonNul);
        break;
      case TColonneLien::Decimal:
        Colonne<TStructureChampDouble>(t, c.Nom, c.NonNul);
        break;
      case TColonneLien::Chaine:
        Colonne<TStructureChampChaine>(t, c.Nom, 50, c.NonNul);
        break;
    }
  }
  t.SetContraintePK(cle, {"IDENT"});
}
using C = TColonneLien;
}  // namespace

// ---- Guardians of a student ----

bool TNetRelationEleveResponsable::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_ETUDIANTRESPONSABLE", "PK_ZEK_RELETUDIANTRESPONSABLE",
                  {{"NIVEAU", C::Cardinal, true},
                   {"IDENTETUDIANT", C::Reference},
                   {"IDENTRESPONSABLE", C::Reference},
                   {"IDENTLIENPARENTE", C::Reference},
                   {"DESTINATAIREBULLETIN", C::Booleen},
                   {"DESTINATAIRECOURRIER", C::Booleen}});
  t.AjouterContrainteFK("FK_RELETUDIANTRESPETUDIANT", "IDENTETUDIANT", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_RELETUDIANTRESPRESPONSABLE", "IDENTRESPONSABLE",
                        DescriptionTable(tables, "TXiResponsable"));
  t.AjouterContrainteFK("FK_RELETUDIANTRESPLIENPARENTE", "IDENTLIENPARENTE",
                        DescriptionTable(tables, "TXiLienParente"));
  t.AjouterIndex("IX_ZEK_RELETUDIANTRESP", true, {"IDENTETUDIANT", "IDENTRESPONSABLE"});
  t.AjouterIndex("IX_ZEK_RELETUDIANTNIVEAU", true, {"IDENTETUDIANT", "NIVEAU"});
  return true;
}
void TNetRelationEleveResponsable::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                       const TypeNetRelationEleveResponsable& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "IDENTETUDIANT", int64_t{net.IdentEleve});
}

// ---- Students and grading services ----

bool TNetRelationEleveServiceNotation::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(
      t, "ZEK_REL_ELEVESERVICENOTATION", "PK_ZEK_REL_ELEVESERVICENOTE",
      {{"IDENTELEVE", C::Reference, true}, {"IDENTPERIODESERVICENOTE", C::Reference, true}, {"BONUS", C::Decimal}});
  t.AjouterContrainteFK("FK_REL_ELEVESERVICEELEVE", "IDENTELEVE", DescriptionTable(tables, "TXiEleve"));
  t.AjouterContrainteFK("FK_REL_ELVSERVPERIODESERVNOT", "IDENTPERIODESERVICENOTE",
                        DescriptionTable(tables, "TXiRelationPeriodeNotationServiceNotation"));
  return true;
}
void TNetRelationEleveServiceNotation::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                           const TypeNetRelationEleveServiceNotation& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTELEVE", int64_t{net.IdentEleve});
  ValeurColonne(c, "IDENTPERIODESERVICENOTE", int64_t{net.IdentRelationPeriodeNotationService});
  ValeurColonne(c, "BONUS", DecimalNote(net.Bonus));
}

// ---- Family classifications ----

void TNetRelationFamille::LireValeurs(const TypeNetRelationFamille& net, TypeRelationFamille& a,
                                      TRef<IResultat>& erreurs) {
  a.GenreFamille = static_cast<TypeGenreFamilles>(net.GenreFamille);
  a.NumeroElement = Lire(TableElementFamille(BaseXiZK(), net.GenreFamille), net.IdentElement, R, erreurs);
}
void TNetRelationFamille::EcrireValeurs(const TypeRelationFamille& a, TypeNetRelationFamille& net,
                                        TRef<IResultat>& erreurs) {
  net.GenreFamille = a.GenreFamille;
  net.IdentElement = Ecrire(TableElementFamille(BaseXiZK(), a.GenreFamille), a.NumeroElement, R, erreurs);
}
bool TNetRelationFamille::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_FAMILLE", "PK_ZEK_REL_FAMILLE",
                  {{"IDENTELEMENT", C::Reference, true},
                   {"GENREFAMILLE", C::Chaine},
                   {"IDENTFAMILLE", C::Reference, true},
                   {"IDENTSOUSFAMILLE", C::Reference, true}});
  t.AjouterContrainteFK("FK_REL_FAMILLEFAMILLE", "IDENTFAMILLE", DescriptionTable(tables, "TXiFamille"));
  t.AjouterContrainteFK("FK_REL_FAMILLESOUSFAMILLE", "IDENTSOUSFAMILLE", DescriptionTable(tables, "TXiSousFamille"));
  t.AjouterIndex("IX_ZEK_REL_FAMILLE", true, {"IDENTELEMENT", "IDENTFAMILLE", "GENREFAMILLE", "IDENTSOUSFAMILLE"});
  return true;
}
void TNetRelationFamille::RemplirLigneSQLType(TDictionnaireStructureChamp& c, const TypeNetRelationFamille& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENREFAMILLE", GenreFamillesVersChaine(net.GenreFamille));
}

// ---- Grading periods and modules ----

void TNetRelationPeriodeNotationModuleNotation::LireValeurs(const TypeNetRelationPeriodeNotationModuleNotation& net,
                                                            TypeRelationPeriodeNotationModuleNotation& a,
                                                            TRef<IResultat>&) {
  a.ArrondiEleve = static_cast<TypeArrondi>(net.ArrondiEleve);
  a.ArrondiGeneral = static_cast<TypeArrondi>(net.ArrondiGeneral);
}
void TNetRelationPeriodeNotationModuleNotation::EcrireValeurs(const TypeRelationPeriodeNotationModuleNotation& a,
                                                              TypeNetRelationPeriodeNotationModuleNotation& net,
                                                              TRef<IResultat>&) {
  net.ArrondiEleve = a.ArrondiEleve;
  net.ArrondiGeneral = a.ArrondiGeneral;
}
bool TNetRelationPeriodeNotationModuleNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                    TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_PERIODENOTATIONMODULENOTATION", "PK_ZEK_REL_PERIODEMODULENOT",
                  {{"IDENTMODULENOTATION", C::Reference, true},
                   {"IDENTPERIODENOTATION", C::Reference, true},
                   {"ARRONDIELEVE", C::Chaine},
                   {"ARRONDIGENERAL", C::Chaine}});
  t.AjouterContrainteFK("FK_REL_PERIODEMODULENOT", "IDENTMODULENOTATION",
                        DescriptionTable(tables, "TXiModuleNotation"));
  t.AjouterContrainteFK("FK_REL_PERIODEMODULENOTATION", "IDENTPERIODENOTATION",
                        DescriptionTable(tables, "TXiPeriodeNotation"));
  t.AjouterIndex("IX_ZEK_REL_PERIODEMODULENOT", true, {"IDENTMODULENOTATION", "IDENTPERIODENOTATION"});
  return true;
}
void TNetRelationPeriodeNotationModuleNotation::RemplirLigneSQLType(
    TDictionnaireStructureChamp& c, const TypeNetRelationPeriodeNotationModuleNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "ARRONDIELEVE", TexteArrondi(net.ArrondiEleve));
  ValeurColonne(c, "ARRONDIGENERAL", TexteArrondi(net.ArrondiGeneral));
}

// ---- Grading periods and services ----

// `UniquementNotesSupA10` is kept both ways (copied by name): a stored value is never dropped.
void TNetRelationPeriodeNotationServiceNotation::LireValeurs(const TypeNetRelationPeriodeNotationServiceNotation& net,
                                                             TypeRelationPeriodeNotationServiceNotation& a,
                                                             TRef<IResultat>&) {
  a.Arrondi = static_cast<TypeArrondi>(net.Arrondi);
  a.ArrondiMoyClasseGroupe = static_cast<TypeArrondi>(net.ArrondiMoyClasseGroupe);
}
void TNetRelationPeriodeNotationServiceNotation::EcrireValeurs(const TypeRelationPeriodeNotationServiceNotation& a,
                                                               TypeNetRelationPeriodeNotationServiceNotation& net,
                                                               TRef<IResultat>&) {
  net.Arrondi = a.Arrondi;
  net.ArrondiMoyClasseGroupe = a.ArrondiMoyClasseGroupe;
}
bool TNetRelationPeriodeNotationServiceNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                     TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_PERIODENOTATIONSERVICENOTATION", "PK_ZEK_REL_PERIODESERVICENOTE",
                  {{"IDENTSERVICENOTATION", C::Reference, true},
                   {"IDENTPERIODENOTATION", C::Reference},
                   {"PERIODEACTIVE", C::Booleen},
                   {"MOYENNESOUSMATIERE", C::Booleen},
                   {"AVECBONUS", C::Booleen},
                   {"COEFFSERVICE", C::Decimal},
                   {"COEFFNOTEBASSE", C::Decimal},
                   {"COEFFNOTEHAUTE", C::Decimal},
                   {"ARRONDI", C::Chaine},
                   {"ARRONDIMOYCLASSE", C::Chaine}});
  t.AjouterContrainteFK("FK_REL_PERIODESERVICESERVICE", "IDENTSERVICENOTATION",
                        DescriptionTable(tables, "TXiServiceNotation"));
  t.AjouterContrainteFK("FK_REL_PERIODESERVICEPERIODE", "IDENTPERIODENOTATION",
                        DescriptionTable(tables, "TXiPeriodeNotation"));
  return true;
}
void TNetRelationPeriodeNotationServiceNotation::RemplirLigneSQLType(
    TDictionnaireStructureChamp& c, const TypeNetRelationPeriodeNotationServiceNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "MOYENNESOUSMATIERE", net.MoyenneParSousMatiere);
  ValeurColonne(c, "COEFFSERVICE", DecimalCoefficient(net.CoefficientService));
  ValeurColonne(c, "COEFFNOTEBASSE", DecimalCoefficient(net.CoefficientNoteBasse));
  ValeurColonne(c, "COEFFNOTEHAUTE", DecimalCoefficient(net.CoefficientNoteHaute));
  ValeurColonne(c, "ARRONDI", TexteArrondi(net.Arrondi));
  ValeurColonne(c, "ARRONDIMOYCLASSE", TexteArrondi(net.ArrondiMoyClasseGroupe));
}

// ---- Programmes and resources ----

namespace {
// A programme link read without subject is dropped (`erreurs` gets the silent abandon); answers its report.
template <class N>
[[nodiscard]] TRef<IResultat> RefuserLienSansMatiere(const N& net, const std::string& place, TRef<IResultat>& erreurs) {
  const std::string texte = Format(NetTableZK_LiensValeurs_RS_LienProgrammeSansMatiere,
                                   {net.Ident, net.IdentProgramme, net.IdentRessource, place});
  erreurs = TRef<IResultat>(korvo::CreerRef<TErreurAbandonLectureArticle>(texte));
  return CreerErreur(texte);
}
}  // namespace

bool TNetRelationProgrammeRessource::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_PROGRAMMERESSOURCE", "PK_ZEK_RELPROGRAMMERESSOURCE",
                  {{"IDENTPROGRAMME", C::Reference, true},
                   {"IDENTMATIERE", C::Reference},
                   {"IDENTRESSOURCE", C::Reference, true},
                   {"IDENTRPR", C::Cardinal}});
  t.AjouterContrainteFK("FK_RELPROGRAMMERESSPROGRAMME", "IDENTPROGRAMME", DescriptionTable(tables, "TXiProgramme"));
  t.AjouterContrainteFK("FK_RELPROGRAMMERESSMATIERE", "IDENTMATIERE", DescriptionTable(tables, "TXiMatiere"));
  t.AjouterContrainteFK("FK_RELPROGRAMMERESSRESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterIndex("IX_ZEK_RELPRGRRESSETMATIERE", true, {"IDENTPROGRAMME", "IDENTMATIERE", "IDENTRPR", "IDENTRESSOURCE"});
  return true;
}
void TNetRelationProgrammeRessource::LireValeurs(const TypeNetRelationProgrammeRessource& net,
                                                 TypeRelationProgrammeRessource& a, TRef<IResultat>& erreurs) {
  if (a.NumeroMatiere == 0) AjouterErreur(RefuserLienSansMatiere(net, PlaceArticleLu(), erreurs));
}
void TNetRelationProgrammeRessource::EcrireValeurs(const TypeRelationProgrammeRessource&,
                                                   TypeNetRelationProgrammeRessource&, TRef<IResultat>&) {}
// "IDENTRPR" is declared and never set.
void TNetRelationProgrammeRessource::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                         const TypeNetRelationProgrammeRessource& net) {
  ValeurColonne(c, "IDENT", int64_t{net.Ident});
  ValeurColonne(c, "IDENTPROGRAMME", int64_t{net.IdentProgramme});
  ValeurColonne(c, "IDENTMATIERE", int64_t{net.IdentMatiere});
  ValeurColonne(c, "IDENTRESSOURCE", int64_t{net.IdentRessource});
}

void TNetRelationProgrammeRessourceAvant8_0_4::NetVersArticle(const TypeNetRelationProgrammeRessourceAvant8_0_4& net,
                                                              TypeRelationProgrammeRessource& a,
                                                              TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  a.Ident = net.Ident;
  a.NumeroProgramme = Lire(b->XiProgramme, net.IdentProgramme, R, erreurs);
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, R, erreurs);
  TDictionnaireConvertisseurs* dictionnaire = Dictionnaire();
  a.NumeroMatiere = dictionnaire ? dictionnaire->Translater(kDeplacementMatiereProgramme, net.IdentProgramme) : 0;
  a.IdentRPR = 1;
  if (a.NumeroMatiere == 0) AjouterErreur(RefuserLienSansMatiere(net, PlaceArticleLu(), erreurs));
}

// ---- Memberships ----

void TNetRelationRessourceEleve::LireValeurs(const TypeNetRelationRessourceEleve& net, TypeRelationRessourceEleve& a,
                                             TRef<IResultat>&) {
  a.GenreRessource = static_cast<TypeGenreRessource>(net.GenreRessource);
}
void TNetRelationRessourceEleve::EcrireValeurs(const TypeRelationRessourceEleve& a, TypeNetRelationRessourceEleve& net,
                                               TRef<IResultat>&) {
  net.GenreRessource = a.GenreRessource;
}
bool TNetRelationRessourceEleve::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_RESSOURCEELEVE", "PK_ZEK_REL_RESSOURCEELEVE",
                  {{"GENRERESSOURCE", C::Chaine},
                   {"IDENTRESSOURCE", C::Reference, true},
                   {"IDENTELEVE", C::Reference, true},
                   {"DATEENTREE", C::Date},
                   {"DATESORTIE", C::Date}});
  t.AjouterContrainteFK("FK_REL_RESSOURCEELEVERESS", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_REL_RESSOURCEELEVEETUD", "IDENTELEVE", DescriptionTable(tables, "TXiEleve"));
  t.AjouterIndex("IX_ZEK_REL_RESSOURCEELEVE", false, {"GENRERESSOURCE", "IDENTRESSOURCE", "IDENTELEVE"});
  return true;
}
void TNetRelationRessourceEleve::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                     const TypeNetRelationRessourceEleve& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENRERESSOURCE", TexteGenreRessource(net.GenreRessource));
}

void TNetRelationRessourceEleveAvant9_0_0::NetVersArticle(const TypeNetRelationRessourceEleveAvant9_0_0& net,
                                                          TypeRelationRessourceEleve& a, TRef<IResultat>& erreurs) {
  TBaseXiZK* b = BaseXiZK();
  a.Ident = net.Ident;
  a.GenreRessource = static_cast<TypeGenreRessource>(net.GenreRessource);
  a.NumeroRessource = Lire(b->XiRessource, net.IdentRessource, R, erreurs);
  a.NumeroEleve = Lire(b->XiEleve, net.IdentEleve, R, erreurs);
  a.DateEntree = TDateTime(0);
  a.DateSortie = TDateTime(0);
}

// ---- Resources and subjects ----

void TNetRelationRessourceMatiere::LireValeurs(const TypeNetRelationRessourceMatiere& net,
                                               TypeRelationRessourceMatiere& a, TRef<IResultat>&) {
  a.GenreRessource = static_cast<TypeGenreRessource>(net.GenreRessource);
}
void TNetRelationRessourceMatiere::EcrireValeurs(const TypeRelationRessourceMatiere& a,
                                                 TypeNetRelationRessourceMatiere& net, TRef<IResultat>&) {
  net.GenreRessource = a.GenreRessource;
}
bool TNetRelationRessourceMatiere::DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_RESSOURCEMATIERE", "PK_ZEK_REL_RESSMATIERE",
                  {{"GENRERESSOURCE", C::Chaine, true},
                   {"IDENTRESSOURCE", C::Reference, true},
                   {"IDENTMATIERE", C::Reference, true},
                   {"IDENTMATIEREPERSO", C::Reference}});
  const TStructureTable* matieres = DescriptionTable(tables, "TXiMatiere");
  t.AjouterContrainteFK("FK_REL_RESSMATIERERESS", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_REL_RESSMATIEREMATIERE", "IDENTMATIERE", matieres);
  t.AjouterContrainteFK("FK_REL_RESSMATIEREMATPERS", "IDENTMATIEREPERSO", matieres);
  t.AjouterIndex("IX_ZEK_REL_RESSMATIERE", true, {"GENRERESSOURCE", "IDENTRESSOURCE", "IDENTMATIERE"});
  return true;
}
void TNetRelationRessourceMatiere::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                       const TypeNetRelationRessourceMatiere& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "GENRERESSOURCE", TexteGenreRessource(net.GenreRessource));
}

// ---- Resources and grading periods ----

void TNetRelationRessourcePeriodeNotation::LireValeurs(const TypeNetRelationRessourcePeriodeNotation& net,
                                                       TypeRelationRessourcePeriodeNotation& a, TRef<IResultat>&) {
  a.Arrondi = static_cast<TypeArrondi>(net.Arrondi);
}
void TNetRelationRessourcePeriodeNotation::EcrireValeurs(const TypeRelationRessourcePeriodeNotation& a,
                                                         TypeNetRelationRessourcePeriodeNotation& net,
                                                         TRef<IResultat>&) {
  net.Arrondi = a.Arrondi;
}
bool TNetRelationRessourcePeriodeNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                               TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_RESSOURCEPERIODENOTATION", "PK_ZEK_REL_RESPERIODENOTE",
                  {{"IDENTRESSOURCE", C::Reference, true},
                   {"IDENTPERIODENOTATION", C::Reference, true},
                   {"DATEDEBUT", C::Date},
                   {"DATEFIN", C::Date},
                   {"ESTCLOTURE", C::Booleen},
                   {"ESTCLOTUREAUTO", C::Booleen},
                   {"DATEPUBLICATIONRELEVE", C::Date},
                   {"DATEPUBLICATIONBULLETIN", C::Date},
                   {"COEFFICIENT", C::Decimal},
                   {"ARRONDI", C::Chaine}});
  t.AjouterContrainteFK("FK_REL_RESPERIODERESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  t.AjouterContrainteFK("FK_REL_RESPERIODEPERIODE", "IDENTPERIODENOTATION",
                        DescriptionTable(tables, "TXiPeriodeNotation"));
  return true;
}
void TNetRelationRessourcePeriodeNotation::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                               const TypeNetRelationRessourcePeriodeNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "COEFFICIENT", DecimalCoefficient(net.Coefficient));
  ValeurColonne(c, "ARRONDI", TexteArrondi(net.Arrondi));
}

// ---- Resources and grading services ----

bool TNetRelationRessourceServiceNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                               TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_RESSOURCESERVICENOTATION", "PK_ZEK_REL_RESSOURCESERVICENOT",
                  {{"IDENTSERVICENOTATION", C::Reference, true},
                   {"IDENTRESSOURCE", C::Reference, true},
                   {"ESTCOORDINATEUR", C::Booleen}});
  t.AjouterContrainteFK("FK_REL_RESSERVNOTSERVICE", "IDENTSERVICENOTATION",
                        DescriptionTable(tables, "TXiServiceNotation"));
  t.AjouterContrainteFK("FK_REL_RESSERVNOTRESSOURCE", "IDENTRESSOURCE", DescriptionTable(tables, "TXiRessource"));
  return true;
}
void TNetRelationRessourceServiceNotation::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                               const TypeNetRelationRessourceServiceNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
}

// ---- Grading services and modules ----

bool TNetRelationServiceNotationModuleNotation::DecrireStructureSQL(const TDictionnaireStructures& tables,
                                                                    TStructureTable& t) {
  DecrireColonnes(t, "ZEK_REL_SERVICENOTATIONMODULENOTATION", "PK_ZEK_REL_SERVICEMODULE",
                  {{"IDENTSERVICENOTATION", C::Reference, true},
                   {"IDENTMODULENOTATION", C::Reference, true},
                   {"IDENTSERVICEPERE", C::Reference},
                   {"ORDRE", C::Cardinal}});
  const TStructureTable* services = DescriptionTable(tables, "TXiServiceNotation");
  t.AjouterContrainteFK("FK_REL_SERVICEMODULESERVICE", "IDENTSERVICENOTATION", services);
  t.AjouterContrainteFK("FK_REL_SERVICEMODULEMODULE", "IDENTMODULENOTATION",
                        DescriptionTable(tables, "TXiModuleNotation"));
  t.AjouterContrainteFK("FK_REL_SERVICEMODULESERVPERE", "IDENTSERVICEPERE", services);
  return true;
}
void TNetRelationServiceNotationModuleNotation::RemplirLigneSQLType(
    TDictionnaireStructureChamp& c, const TypeNetRelationServiceNotationModuleNotation& net) {
  RemplirLigneSQLDepuisChamps(c, net);
}

}  // namespace korvo
