#include "planning/stockage/NetTableZK_PublicationSurInternet.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_LibelleHeure.h"
#include "planning/schema/ParametresZK_LibelleSequence.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/stockage/AdaptateursZK.h"
#include "planning/stockage/GestionConversionGrilleHoraire.h"
#include "planning/stockage/ServicesStockageZK.h"

namespace korvo {

KORVO_RS(NetTableZK_PublicationSurInternet, EspaceEnseignants, "Espace Enseignants");
KORVO_RS(NetTableZK_PublicationSurInternet, EspaceSecretariat, "Espace Secrétariat");
KORVO_RS(NetTableZK_PublicationSurInternet, EspaceAppariteurs, "Espace Appariteurs");
KORVO_RS(NetTableZK_PublicationSurInternet, EspaceEtudiants, "Espace Étudiants");
KORVO_RS(NetTableZK_PublicationSurInternet, EspaceInvites, "Espace Invités");
KORVO_RS(NetTableZK_PublicationSurInternet, EspacePanneauDInformations, "Espace Panneau d'informations");
KORVO_RS(NetTableZK_PublicationSurInternet, MesDonnees, "Mes données");
KORVO_RS(NetTableZK_PublicationSurInternet, EmploiDuTemps, "Emploi du temps");
KORVO_RS(NetTableZK_PublicationSurInternet, RecapitulatifDesCours, "Récapitulatif des cours");
KORVO_RS(NetTableZK_PublicationSurInternet, CoursAnnules, "Cours annulés");
KORVO_RS(NetTableZK_PublicationSurInternet, ContenusDesCours, "Contenus des cours");
KORVO_RS(NetTableZK_PublicationSurInternet, IndisponibilitesParDemiJournee, "Indisponibilités par demi-journée");
KORVO_RS(NetTableZK_PublicationSurInternet, IndisponibilitesEtVoeuxParPasHoraire,
         "Indisponibilités et voeux par pas horaire");
KORVO_RS(NetTableZK_PublicationSurInternet, HistoriqueDesDemandes, "Historique des demandes");
KORVO_RS(NetTableZK_PublicationSurInternet, InformationsPersonnelles, "Informations personnelles");
KORVO_RS(NetTableZK_PublicationSurInternet, Compte, "Compte");
KORVO_RS(NetTableZK_PublicationSurInternet, Notation, "Notation");
KORVO_RS(NetTableZK_PublicationSurInternet, ModulesEtServicesDeNotation, "Modules et services de notation");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDesNotes, "Saisie des notes");
KORVO_RS(NetTableZK_PublicationSurInternet, ReleveDeNotes, "Relevé de notes");
KORVO_RS(NetTableZK_PublicationSurInternet, Bulletin, "Bulletin");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDesAppreciations, "Saisie des appréciations");
KORVO_RS(NetTableZK_PublicationSurInternet, Resultats, "Résultats");
KORVO_RS(NetTableZK_PublicationSurInternet, Absences, "Absences");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDesAbsences, "Saisie des absences");
KORVO_RS(NetTableZK_PublicationSurInternet, ReleveDAbsences, "Relevé d'absences");
KORVO_RS(NetTableZK_PublicationSurInternet, Enseignants, "Enseignants");
KORVO_RS(NetTableZK_PublicationSurInternet, Promotions, "Promotions");
KORVO_RS(NetTableZK_PublicationSurInternet, ListeDIntervenants, "Liste d'intervenants");
KORVO_RS(NetTableZK_PublicationSurInternet, Etudiants, "Étudiants");
KORVO_RS(NetTableZK_PublicationSurInternet, ListeDEtudiants, "Liste d'étudiants");
KORVO_RS(NetTableZK_PublicationSurInternet, Salles, "Salles");
KORVO_RS(NetTableZK_PublicationSurInternet, SallesLibres, "Salles libres");
KORVO_RS(NetTableZK_PublicationSurInternet, Matieres, "Matières");
KORVO_RS(NetTableZK_PublicationSurInternet, SallesLibresMaintenant, "Salles libres maintenant");
KORVO_RS(NetTableZK_PublicationSurInternet, Scolarite, "Scolarité");
KORVO_RS(NetTableZK_PublicationSurInternet, Accueil, "Accueil");
KORVO_RS(NetTableZK_PublicationSurInternet, IndisponibilitesEtVoeux, "Indisponibilités et voeux");
KORVO_RS(NetTableZK_PublicationSurInternet, SallesAttitrees, "Salles attitrées");
KORVO_RS(NetTableZK_PublicationSurInternet, SallesAOuvrirOuAFermer, "Salles à ouvrir ou à fermer");
KORVO_RS(NetTableZK_PublicationSurInternet, PlanningDesSalles, "Planning des salles");
KORVO_RS(NetTableZK_PublicationSurInternet, PanneauDInformations, "Panneau d'informations");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDuNom, "Saisie du nom");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDuCode, "Saisie du code");
KORVO_RS(NetTableZK_PublicationSurInternet, SaisieDuLibelleLong, "Saisie du libellé long");

// ---- The stored entries ----

std::string ConvertirHorairesPublication(const std::string& valeur, int32_t j, int32_t h, int32_t p) {
  TypeEnsembleCardinal horaires;
  if (j == 0 || h == 0 || !THttpChaine::StringToEnsembleCardinal(valeur, horaires)) return valeur;
  TypeEnsembleCardinal convertis;
  for (int32_t k = 0; k < horaires.Count(); ++k) {
    const int32_t heure = static_cast<int32_t>(horaires.GetVal(k));
    const int32_t reste = heure % j;
    convertis.Add(
        static_cast<uint32_t>(static_cast<int32_t>(static_cast<uint32_t>(p) * static_cast<uint32_t>(reste)) / h));
  }
  return THttpChaine::EnsembleCardinalToString(convertis);
}

void TNetPublicationSurInternet::NetVersArticle(const TypeNetPublicationSurInternet& net, TypePublicationSurInternet& a,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(net, a);
  a.TypeVariable = static_cast<uint8_t>(net.TypeVariable & 0xFF);
  if (a.Nom != "HorairesGrille" && a.Nom != "HorairesPlanning") return;
  if (TGestionConversionGrilleHoraire* conversion = TGestionConversionGrilleHoraire::DeLaBase(BaseXiZK()))
    a.Valeur = ConvertirHorairesPublication(a.Valeur, conversion->PlacesParJourAConvertir(),
                                            conversion->PlacesParHeureAConvertir(),
                                            BaseXiZK()->ParametresTemps->PlacesParHeure());
}

void TNetPublicationSurInternet::ArticleVersNet(const TypePublicationSurInternet& a, TypeNetPublicationSurInternet& net,
                                                TRef<IResultat>&) {
  CopierChampsCommuns(a, net);
}

std::string NomTypeVariablePublication(uint32_t type) {
  switch (type) {
    case TypeHttpCategorie:
      return "TypeHttpCategorie";
    case TypeHttpCardinal:
      return "TypeHttpCardinal";
    case TypeHttpBoolean:
      return "TypeHttpBoolean";
    case TypeHttpString:
      return "TypeHttpString";
    case TypeHttpColor:
      return "TypeHttpColor";
    case TypeHttpDateTime:
      return "TypeHttpDateTime";
    case TypeHttpDomaine:
      return "TypeHttpDomaine";
    case TypeHttpTraduction:
      return "TypeHttpTraduction";
    case TypeHttpNote:
      return "TypeHttpNote";
    case TypeHttpEnsembleCardinal:
      return "TypeHttpEnsembleCardinal";
    case TypeHttpLongNote:
      return "TypeHttpLongNote";
    case TypeHttpDouble:
      return "TypeHttpDouble";
    case TypeHttpArrondi:
      return "TypeHttpArrondi";
    case TypeHttpEnsemble:
      return "TypeHttpEnsemble";
    case TypeHttpHtml:
      return "TypeHttpHtml";
    default:
      return {};
  }
}

bool TNetPublicationSurInternet::DecrireStructureSQL(const TDictionnaireStructures&, TStructureTable& t) {
  t.SetNomTable("ZEK_PUBLICATIONSURINTERNET");
  Colonne<TStructureChampCardinal>(t, "IDENT", true);
  Colonne<TStructureChampReference>(t, "IDENTPERE", false);
  Colonne<TStructureChampChaine>(t, "NOM", 255, true);
  Colonne<TStructureChampCardinal>(t, "INDICE", true);
  Colonne<TStructureChampChaine>(t, "VALEUR", 255);
  Colonne<TStructureChampChaine>(t, "VALEURPARDEFAUT", 255);
  Colonne<TStructureChampChaine>(t, "TYPEVARIABLE", 50);
  Colonne<TStructureChampBoolean>(t, "PUBLIE");
  Colonne<TStructureChampBoolean>(t, "MODIFIE");
  t.SetContraintePK("PK_ZEK_PUBLICATIONSURINTERNET", {"IDENT"});
  t.AjouterIndex("IX_ZEK_PUBLICATIONSURINTERNET", true, {"NOM", "IDENTPERE", "INDICE"});
  return true;
}

// The tabs' passwords are not exported.
void TNetPublicationSurInternet::RemplirLigneSQLType(TDictionnaireStructureChamp& c,
                                                     const TypeNetPublicationSurInternet& net) {
  RemplirLigneSQLDepuisChamps(c, net);
  ValeurColonne(c, "TYPEVARIABLE", NomTypeVariablePublication(net.TypeVariable));
  if (net.Nom == "MotDePasse") {
    ValeurColonne(c, "VALEUR", std::string());
    ValeurColonne(c, "VALEURPARDEFAUT", std::string());
  }
}

// ---- The default tree ----

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::Ajouter(uint32_t pere, std::string_view nom,
                                                                      uint32_t indice, const std::string& valeur,
                                                                      TypeHttpVariable type, bool publie,
                                                                      bool modifie) {
  TXiPublicationSurInternet* table = FBaseXiZK->XiPublicationSurInternet;
  IStockagePublicationSurInternet& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServicePublicationSurInternet();
  if (const uint32_t numero = table->Chercher(pere, nom, indice)) {
    const TypePublicationSurInternet e = *table->Contenu(numero);
    if (e.TypeVariable == type) {
      FConserves.Add(numero);
      // Refreshed only when something differs: a load that finds the tree as it should be changes nothing.
      if (!e.Modifie && !modifie) {
        if (e.Publie != publie) service.ModifierPublie(numero, publie, false);
        if (e.Valeur != valeur || e.ValeurParDefaut != valeur) service.ModifierValeur(numero, valeur, false);
      }
    }
    return e.Ident;
  }
  try {
    const uint32_t numero = service.Creer(pere, std::string(nom), indice, valeur, type, publie, modifie);
    FConserves.Add(numero);
    return table->IdentDeNumero(numero);
  } catch (const std::exception&) {
    return 0;
  }
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterCategorie(uint32_t pere, std::string_view nom,
                                                                               uint32_t indice, bool publie) {
  return Ajouter(pere, nom, indice, std::string(), TypeHttpCategorie, publie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterBooleen(uint32_t pere, std::string_view nom,
                                                                             uint32_t indice, bool valeur,
                                                                             bool publie) {
  return Ajouter(pere, nom, indice, THttpChaine::BooleanToString(valeur), TypeHttpBoolean, publie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterChaine(uint32_t pere, std::string_view nom,
                                                                            uint32_t indice, const std::string& valeur,
                                                                            bool publie) {
  return Ajouter(pere, nom, indice, valeur, TypeHttpString, publie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterCardinal(uint32_t pere, std::string_view nom,
                                                                              uint32_t indice, uint32_t valeur,
                                                                              bool publie, bool modifie) {
  return Ajouter(pere, nom, indice, THttpChaine::CardinalToString(valeur), TypeHttpCardinal, publie, modifie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterCouleur(uint32_t pere, std::string_view nom,
                                                                             uint32_t indice, TColor valeur,
                                                                             bool publie) {
  return Ajouter(pere, nom, indice, THttpChaine::TColorToString(valeur), TypeHttpColor, publie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterDomaine(uint32_t pere, std::string_view nom,
                                                                             uint32_t indice, const TypeDomaine& valeur,
                                                                             bool publie) {
  return Ajouter(pere, nom, indice, THttpChaine::TypeDomaineToString(valeur), TypeHttpDomaine, publie);
}
uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AjouterEnsembleCardinal(
    uint32_t pere, std::string_view nom, uint32_t indice, const TypeEnsembleCardinal& valeur, bool publie) {
  return Ajouter(pere, nom, indice, THttpChaine::EnsembleCardinalToString(valeur), TypeHttpEnsembleCardinal, publie);
}

namespace {

using RS = const TChaineRessource*;
#define KORVO_L(Nom) (&NetTableZK_PublicationSurInternet_RS_##Nom)

// Extra children of a tab.
enum : uint8_t { kFiltre = 1, kMotDePasse = 2, kActifEditable = 4 };

struct TOngletDefaut {
  uint32_t Numero;
  RS Libelle;
  bool Publie = true;
  uint8_t Extras = 0;
  std::vector<TOngletDefaut> Sous = {};
};
constexpr bool NP = false;

const TypeDomaine& Semaines1a52() {
  static const TypeDomaine d = TypeDomaine::Intervalle(1, 52);
  return d;
}

// The tabs of each space.
const std::vector<TOngletDefaut>& OngletsEspace(uint32_t espace) {
  static const std::vector<TOngletDefaut> vide;
  static const std::vector<TOngletDefaut> e0 = {
      {0,
       KORVO_L(MesDonnees),
       true,
       0,
       {{0, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {10, KORVO_L(ContenusDesCours), NP},
        {6, KORVO_L(IndisponibilitesParDemiJournee), NP},
        {23, KORVO_L(IndisponibilitesEtVoeuxParPasHoraire), NP},
        {9, KORVO_L(HistoriqueDesDemandes), NP},
        {19, KORVO_L(InformationsPersonnelles)},
        {1, KORVO_L(Compte)}}},
      {28,
       KORVO_L(Notation),
       NP,
       0,
       {{29, KORVO_L(ModulesEtServicesDeNotation), NP},
        {30, KORVO_L(SaisieDesNotes), NP},
        {31, KORVO_L(ReleveDeNotes), NP},
        {32, KORVO_L(Bulletin), NP},
        {33, KORVO_L(SaisieDesAppreciations), NP},
        {34, KORVO_L(Resultats), NP}}},
      {25, KORVO_L(Absences), NP, 0, {{13, KORVO_L(SaisieDesAbsences), NP}, {14, KORVO_L(ReleveDAbsences), NP}}},
      {2, KORVO_L(Enseignants), NP, 0, {{2, KORVO_L(EmploiDuTemps), NP}, {11, KORVO_L(RecapitulatifDesCours), NP}}},
      {3,
       KORVO_L(Promotions),
       true,
       kFiltre,
       {{3, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {17, KORVO_L(ListeDIntervenants), NP}}},
      {4,
       KORVO_L(Etudiants),
       true,
       kFiltre,
       {{16, KORVO_L(ListeDEtudiants)},
        {4, KORVO_L(EmploiDuTemps), NP},
        {11, KORVO_L(RecapitulatifDesCours), NP},
        {24, KORVO_L(CoursAnnules), NP}}},
      {5, KORVO_L(Salles), true, 0, {{5, KORVO_L(EmploiDuTemps)}, {12, KORVO_L(SallesLibres), NP}}},
      {21, KORVO_L(Matieres), NP, 0, {{21, KORVO_L(EmploiDuTemps), NP}}}};
  static const std::vector<TOngletDefaut> e5 = {
      {2, KORVO_L(EmploiDuTemps)}, {11, KORVO_L(RecapitulatifDesCours)}, {27, KORVO_L(SallesLibresMaintenant)}};
  static const std::vector<TOngletDefaut> e1 = {
      {0,
       KORVO_L(MesDonnees),
       true,
       0,
       {{0, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {14, KORVO_L(ReleveDAbsences), NP},
        {31, KORVO_L(ReleveDeNotes), NP},
        {32, KORVO_L(Bulletin), NP},
        {17, KORVO_L(ListeDIntervenants), NP},
        {20, KORVO_L(Scolarite)},
        {19, KORVO_L(InformationsPersonnelles)},
        {1, KORVO_L(Compte)}}},
      {4,
       KORVO_L(Etudiants),
       true,
       0,
       {{4, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {14, KORVO_L(ReleveDAbsences), NP},
        {17, KORVO_L(ListeDIntervenants), NP}}},
      {3,
       KORVO_L(Promotions),
       true,
       0,
       {{3, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {17, KORVO_L(ListeDIntervenants), NP}}},
      {2, KORVO_L(Enseignants), NP, 0, {{2, KORVO_L(EmploiDuTemps), NP}, {11, KORVO_L(RecapitulatifDesCours), NP}}},
      {5, KORVO_L(Salles), NP, 0, {{5, KORVO_L(EmploiDuTemps), NP}}},
      {21, KORVO_L(Matieres), NP, 0, {{21, KORVO_L(EmploiDuTemps), NP}}}};
  static const std::vector<TOngletDefaut> e6 = {{18, KORVO_L(Accueil)},
                                                {4, KORVO_L(EmploiDuTemps)},
                                                {11, KORVO_L(RecapitulatifDesCours)},
                                                {31, KORVO_L(ReleveDeNotes)},
                                                {27, KORVO_L(SallesLibresMaintenant)}};
  static const std::vector<TOngletDefaut> e2 = {
      {2,
       KORVO_L(Enseignants),
       NP,
       kMotDePasse | kActifEditable,
       {{2, KORVO_L(EmploiDuTemps), NP}, {11, KORVO_L(RecapitulatifDesCours), NP}}},
      {3,
       KORVO_L(Promotions),
       true,
       kMotDePasse,
       {{3, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules), NP},
        {17, KORVO_L(ListeDIntervenants), NP}}},
      {4,
       KORVO_L(Etudiants),
       NP,
       kMotDePasse,
       {{4, KORVO_L(EmploiDuTemps), NP}, {11, KORVO_L(RecapitulatifDesCours), NP}, {24, KORVO_L(CoursAnnules), NP}}},
      {5, KORVO_L(Salles), true, kMotDePasse, {{5, KORVO_L(EmploiDuTemps)}}},
      {21, KORVO_L(Matieres), NP, kMotDePasse, {{21, KORVO_L(EmploiDuTemps), NP}}}};
  static const std::vector<TOngletDefaut> e7 = {
      {0,
       KORVO_L(MesDonnees),
       true,
       0,
       {{9, KORVO_L(HistoriqueDesDemandes)}, {19, KORVO_L(InformationsPersonnelles)}, {1, KORVO_L(Compte)}}},
      {28,
       KORVO_L(Notation),
       true,
       0,
       {{29, KORVO_L(ModulesEtServicesDeNotation)},
        {30, KORVO_L(SaisieDesNotes)},
        {31, KORVO_L(ReleveDeNotes)},
        {32, KORVO_L(Bulletin)},
        {33, KORVO_L(SaisieDesAppreciations)},
        {34, KORVO_L(Resultats)}}},
      {25, KORVO_L(Absences), true, 0, {{13, KORVO_L(SaisieDesAbsences)}, {14, KORVO_L(ReleveDAbsences)}}},
      {2,
       KORVO_L(Enseignants),
       true,
       kMotDePasse,
       {{2, KORVO_L(EmploiDuTemps)},
        {23, KORVO_L(IndisponibilitesEtVoeux)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules)},
        {10, KORVO_L(ContenusDesCours)}}},
      {3,
       KORVO_L(Promotions),
       true,
       kMotDePasse,
       {{3, KORVO_L(EmploiDuTemps)},
        {23, KORVO_L(IndisponibilitesEtVoeux)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules)},
        {17, KORVO_L(ListeDIntervenants)}}},
      {4,
       KORVO_L(Etudiants),
       true,
       kMotDePasse,
       {{16, KORVO_L(ListeDEtudiants)},
        {4, KORVO_L(EmploiDuTemps)},
        {11, KORVO_L(RecapitulatifDesCours)},
        {24, KORVO_L(CoursAnnules)}}},
      {5,
       KORVO_L(Salles),
       true,
       kMotDePasse,
       {{5, KORVO_L(EmploiDuTemps)},
        {23, KORVO_L(IndisponibilitesEtVoeux)},
        {26, KORVO_L(SallesAttitrees)},
        {22, KORVO_L(SallesAOuvrirOuAFermer)},
        {36, KORVO_L(PlanningDesSalles)},
        {12, KORVO_L(SallesLibres)}}},
      {21, KORVO_L(Matieres), true, 0, {{21, KORVO_L(EmploiDuTemps)}}}};
  static const std::vector<TOngletDefaut> e8 = {
      {0,
       KORVO_L(MesDonnees),
       true,
       0,
       {{26, KORVO_L(SallesAttitrees)},
        {22, KORVO_L(SallesAOuvrirOuAFermer)},
        {36, KORVO_L(PlanningDesSalles)},
        {19, KORVO_L(InformationsPersonnelles)},
        {1, KORVO_L(Compte)}}},
      {5, KORVO_L(Salles), true, kMotDePasse, {{5, KORVO_L(EmploiDuTemps)}, {12, KORVO_L(SallesLibres)}}}};
  static const std::vector<TOngletDefaut> e9 = {{26, KORVO_L(SallesAttitrees)}, {22, KORVO_L(SallesAOuvrirOuAFermer)}};
  static const std::vector<TOngletDefaut> e11 = {
      {0, KORVO_L(MesDonnees), true, 0, {{35, KORVO_L(PanneauDInformations)}}}};
  switch (espace) {
    case 0:
      return e0;
    case 5:
      return e5;
    case 1:
      return e1;
    case 6:
      return e6;
    case 2:
      return e2;
    case 7:
      return e7;
    case 8:
      return e8;
    case 9:
      return e9;
    case 11:
      return e11;
    default:
      return vide;
  }
}

// One row of the display modes: a genre (content) at its position; published unless `np`, or unless the resource
// kind is 7 and `npMatiere`.
struct TGenreAffichage {
  uint32_t Contenu;
  uint32_t Position;
  bool NP = false;
  bool NPMatiere = false;
};

bool AvecParametreAffichage(uint32_t contenu) {
  return contenu == 0 || contenu == 1 || contenu == 2 || contenu == 16 || contenu == 3;
}

}  // namespace

void TGestionnaireArticlesInitiauxPublicationSurInternet::VerifierArticlesParDefaut(bool creationInterdite) {
  if (creationInterdite || !FBaseXiZK || !FBaseXiZK->XiPublicationSurInternet) return;
  FConserves = TypeEnsembleCardinal();
  CreerArbre();
  ConvertirModeAffichage();
  Nettoyer();
  TXiPublicationSurInternet* table = FBaseXiZK->XiPublicationSurInternet;
  for (uint32_t genre : {0u, 1u, 2u, 3u, 7u}) {
    const uint32_t ressource = table->GetIdent(0, "Ressource", genre);
    for (uint32_t mode = 0; mode <= 3; ++mode)
      RenumeroterPositions(ressource ? table->GetIdent(ressource, "Affichage", mode) : 0, "Genre");
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerArbre() {
  TBaseXiZK* b = FBaseXiZK;
  // The name of the principal establishment, else the table's default name.
  std::string etablissement = TXiEtablissement::NomParDefaut();
  if (b->XiEtablissement)
    if (const TypeEtablissement* e = b->XiEtablissement->Contenu(b->XiEtablissement->NumeroEtablissementPrincipal))
      etablissement = e->Nom;
  const uint32_t divers = AjouterCategorie(0, "Divers", 0);
  AjouterChaine(divers, "NomEtablissement", 0, etablissement);

  const uint32_t accueil = AjouterCategorie(0, "PageAccueil", 0);
  AjouterChaine(accueil, "TexteIntroductif", 0, std::string());
  AjouterBooleen(accueil, "AvecEnteteHauteurFixe", 0, true);
  AjouterCardinal(accueil, "EnteteHauteurFixe", 0, 150);
  AjouterCardinal(accueil, "EnteteHauteurPourcentage", 0, 10);
  AjouterCouleur(accueil, "Entete.CouleurFond", 0, 14542314);
  AjouterCouleur(accueil, "NomEtablissementCouleurTexte", 0, 16777215);
  AjouterCardinal(accueil, "NomEtablissementTailleTexte", 0, 26);
  AjouterChaine(accueil, "AdresseLogoEtablissement", 0, "http://");
  const std::pair<uint32_t, RS> acces[] = {{0, KORVO_L(EspaceEnseignants)},
                                           {7, KORVO_L(EspaceSecretariat)},
                                           {8, KORVO_L(EspaceAppariteurs)},
                                           {1, KORVO_L(EspaceEtudiants)},
                                           {2, KORVO_L(EspaceInvites)}};
  uint32_t position = 1;
  for (const auto& [espace, nom] : acces) {
    const uint32_t a = AjouterCategorie(accueil, "AccesEspace", espace);
    AjouterChaine(a, "NomEspace", 0, LireChaine(*nom));
    AjouterCardinal(a, "NumeroGenreEspace", 0, espace);
    AjouterCardinal(a, "Position", 0, position++);
    AjouterChaine(a, "TexteInformatif", 0, std::string());
  }

  CreerEspaces();

  const uint32_t general = AjouterCategorie(0, "PlanningGeneral", 0);
  AjouterBooleen(general, "ConserverNumerosCalendaires", 0, true);
  AjouterCardinal(general, "GenreLibelleGrille", 0, 0);
  TypeEnsembleCardinal horairesGrille, horairesPlanning, sequencesGrille, sequencesPlanning;
  if (const TParametresLibelleHeure* heures = b->ParametresLibelleHeure)
    for (int32_t place = 0; place < NombreLibellesHeureParPosition; ++place) {
      if (heures->GetVisibleEcranVesk(H_Debut, place)) horairesGrille.Add(static_cast<uint32_t>(place));
      if (heures->GetVisibleEcranPlanning(H_Debut, place)) horairesPlanning.Add(static_cast<uint32_t>(place));
    }
  if (const TParametresLibelleSequence* sequences = b->ParametresLibelleSequence)
    for (int32_t s = 0; s < NombreLibellesSequence; ++s) {
      if (sequences->GetLibelle(s).VisibleEcranVesk) sequencesGrille.Add(static_cast<uint32_t>(s));
      if (sequences->GetLibelle(s).VisibleEcranPlanning) sequencesPlanning.Add(static_cast<uint32_t>(s));
    }
  AjouterEnsembleCardinal(general, "HorairesGrille", 0, horairesGrille, NP);
  AjouterEnsembleCardinal(general, "HorairesPlanning", 0, horairesPlanning, NP);
  AjouterEnsembleCardinal(general, "SequencesGrille", 0, sequencesGrille, NP);
  AjouterEnsembleCardinal(general, "SequencesPlanning", 0, sequencesPlanning, NP);

  const uint32_t personnel = AjouterCategorie(0, "Personnel", 0);
  AjouterBooleen(personnel, "AvecExportICAL", 0, true);

  CreerRessources();

  for (uint32_t onglet : {0u, 1u, 2u, 3u, 4u, 5u, 21u}) {
    const uint32_t o = AjouterCategorie(0, "OngletGeneral", onglet);
    AjouterBooleen(o, "AvecRecherche", 0, onglet > 1);
    AjouterCardinal(o, "NumeroGenreRessource", 0,
                    onglet <= 2   ? 0
                    : onglet == 3 ? 1
                    : onglet == 4 ? 2
                    : onglet == 5 ? 3
                                  : 7);
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerEspaces() {
  // Columns: the spaces in their order of creation.
  static constexpr std::array<uint32_t, 10> kEspaces = {0, 5, 1, 6, 2, 7, 8, 9, 4, 11};
  for (uint32_t e : kEspaces) {
    const auto dans = [e](std::initializer_list<uint32_t> espaces) {
      return std::find(espaces.begin(), espaces.end(), e) != espaces.end();
    };
    const uint32_t esp = AjouterCategorie(0, "Espace", e);
    const bool principaux = dans({0, 1, 2, 7, 8, 11});  // the spaces with a theme, a search and a header
    if (dans({0, 7, 8})) AjouterBooleen(esp, "PublierAide", 0, true, NP);
    if (principaux) {
      AjouterCardinal(esp, "Theme", 0, e == 0 ? 7 : e == 1 ? 11 : e == 2 ? 6 : e == 7 ? 3 : e == 8 ? 5 : 1);
      AjouterCouleur(esp, "CouleurPersonnalisee", 0,
                     e == 0   ? 10869144
                     : e == 1 ? 7450312
                     : e == 2 ? 15900049
                     : e == 7 ? 9279193
                              : 6730495);
    }
    AjouterCardinal(esp, "NumeroGenreEspace", 0, e);
    if (dans({0, 5, 1, 6, 9})) AjouterCardinal(esp, "NumeroGenreRessource", 0, e == 0 || e == 5 ? 0 : e == 9 ? 8 : 2);
    if (principaux) AjouterBooleen(esp, "AvecRecherche", 0, e != 11);
    if (e == 1) AjouterBooleen(esp, "AvecIdentification", 0, false, NP);
    if (e == 0) AjouterCardinal(esp, "LongueurMotDePasse", 0, 8);
    if (dans({0, 1, 7, 8, 11})) {
      AjouterCardinal(esp, "NumeroGenreRecherche", 0, e == 0 ? 1 : 3);
      AjouterBooleen(esp, "SaisieNomDansListe", 0, false);
    }
    if (principaux) {
      AjouterBooleen(esp, "EnteteRappelNom", 0, true);
      const RS entete = e == 0   ? KORVO_L(EspaceEnseignants)
                        : e == 1 ? KORVO_L(EspaceEtudiants)
                        : e == 2 ? KORVO_L(EspaceInvites)
                        : e == 7 ? KORVO_L(EspaceSecretariat)
                        : e == 8 ? KORVO_L(EspaceAppariteurs)
                                 : KORVO_L(EspacePanneauDInformations);
      AjouterChaine(esp, "EnteteNom", 0, LireChaine(*entete));
      AjouterCardinal(esp, "NombreOnglets", 0, e == 0 ? 5 : e == 8 || e == 11 ? 1 : 4);
      const uint32_t parDefaut = AjouterCategorie(esp, "OngletParDefaut", 0);
      AjouterCardinal(parDefaut, "Onglet", 0, e == 11 ? 0 : 18);
      AjouterCardinal(parDefaut, "SousOnglet", 0, e == 11 ? 35 : 18);
    }
    if (e == 0) {
      AjouterBooleen(esp, "LimiterSaisieAbsences", 0, true, NP);
      AjouterCardinal(esp, "NbrJoursLimitesSaisieAbsences", 0, 3, NP);
      AjouterDomaine(esp, "PeriodeConsultationIndispos", 0, Semaines1a52());
      AjouterBooleen(esp, "AvecDelaiMinSaisieIndispos", 0, false);
      AjouterCardinal(esp, "DelaiMinSaisieIndispos", 0, 2);
      AjouterBooleen(esp, "AutoriserSaisieSousService", 0, true, NP);
      AjouterBooleen(esp, "AutoriserSaisieCoefficientService", 0, false, NP);
      AjouterBooleen(esp, "AutoriserSaisieParametresService", 0, true, NP);
      for (const char* nom : {"AutoriserCreationCours", "AutoriserSuppressionCours", "AutoriserModificationCours",
                              "AutoriserReservationSalle"})
        AjouterBooleen(esp, nom, 0, false, NP);
      const uint32_t reservation = AjouterCategorie(esp, "ReservationDeSalle", 0, NP);
      AjouterBooleen(reservation, "AutoriserSaisieInvalide", 0, false, NP);
      AjouterBooleen(reservation, "AutoriserJourFerieInvalide", 0, true, NP);
      AjouterBooleen(reservation, "AutoriserCommentaire", 0, true, NP);
    }
    if (dans({0, 1, 2})) {
      AjouterBooleen(esp, "ActiverPeriodeConsultation", 0, false, NP);
      AjouterBooleen(esp, "AvecChoixPeriodeCalendrier", 0, false, NP);
      AjouterCardinal(esp, "PeriodeConsultation.Semaines", 0, 4, NP);
      AjouterCardinal(esp, "PeriodeConsultation.Semaines2", 0, 4, NP);
      AjouterCardinal(esp, "PeriodeConsultation.Genre", 0, 0, NP);
      AjouterBooleen(esp, "PeriodeConsultation.Ressource", 0, false, NP);
      AjouterDomaine(esp, "PeriodeConsultation", 0, Semaines1a52(), NP);
    }
    // The tabs.
    if (e == 4) {
      for (uint32_t genre = 0; genre <= 3; ++genre) {
        const uint32_t onglet = genre + 2;
        const uint32_t o = AjouterCategorie(esp, "Onglet", onglet);
        AjouterCardinal(o, "Position", 0, genre);
        AjouterCardinal(o, "Numero", 0, onglet);
        AjouterCardinal(o, "Theme", 0, 12);
        AjouterCouleur(o, "CouleurPersonnalisee", 0, 9227448);
      }
      continue;
    }
    const auto creerOnglets = [this](auto& soi, uint32_t pere, const std::vector<TOngletDefaut>& onglets) -> void {
      uint32_t rang = 0;
      for (const TOngletDefaut& d : onglets) {
        const uint32_t o = AjouterCategorie(pere, "Onglet", d.Numero, d.Publie);
        AjouterCardinal(o, "Position", 0, rang++);
        AjouterCardinal(o, "Numero", 0, d.Numero);
        AjouterChaine(o, "Libelle", 0, LireChaine(*d.Libelle));
        if (d.Extras & kFiltre) {
          AjouterBooleen(o, "FiltreEditable", 0, true, NP);
          AjouterBooleen(o, "AvecFiltre", 0, false);
        }
        if (d.Extras & kMotDePasse) {
          AjouterBooleen(o, "AvecMotDePasse", 0, false);
          AjouterChaine(o, "MotDePasse", 0, std::string(), NP);
        }
        soi(soi, o, d.Sous);
        if (d.Extras & kActifEditable) AjouterBooleen(o, "ActifEditable", 0, false, NP);
      }
    };
    creerOnglets(creerOnglets, esp, OngletsEspace(e));
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::CreerRessources() {
  static const std::vector<TGenreAffichage> kMode0 = {
      {8, 1, true},  {0, 2, false, true}, {1, 3},       {2, 4},        {16, 5, true}, {3, 6},
      {10, 7, true}, {4, 8, true},        {5, 9, true}, {6, 10, true}, {7, 11, true}};
  static const std::vector<TGenreAffichage> kMode2 = {{9, 1},  {0, 2, false, true}, {1, 3}, {2, 4}, {16, 5, true},
                                                      {3, 6},  {10, 7, true},       {4, 8}, {5, 9}, {6, 10},
                                                      {7, 11}, {11, 12, true}};
  static const std::vector<TGenreAffichage> kMode3 = {
      {0, 1, false, true}, {1, 2},       {2, 3},        {16, 4, true}, {3, 5},
      {4, 6, true},        {5, 7, true}, {10, 8, true}, {7, 9, true},  {11, 10, true}};
  for (uint32_t k : {0u, 1u, 2u, 3u, 7u}) {
    const uint32_t r = AjouterCategorie(0, "Ressource", k);
    const auto recherche = [&](std::string_view nom, uint32_t indice, uint32_t position, RS intitule, bool publie) {
      const uint32_t c = AjouterCategorie(r, nom, indice, publie);
      AjouterCardinal(c, "Position", 0, position);
      AjouterCardinal(c, "NumeroGenreRecherche", 0, indice);
      if (intitule) AjouterChaine(c, "IntituleRecherche", 0, LireChaine(*intitule));
    };
    recherche("Recherche", 1, 0, KORVO_L(SaisieDuNom), true);
    if (k != 2) recherche("Recherche", 0, 1, KORVO_L(SaisieDuCode), true);
    if (k == 1) recherche("Recherche", 2, 2, KORVO_L(SaisieDuLibelleLong), NP);
    const bool classesOuEtudiants = k == 1 || k == 2;
    if (classesOuEtudiants) {
      recherche("RechercheSecondaire", 1, 0, nullptr, true);
      AjouterBooleen(r, "AfficherPartition", 0, true, NP);
    }
    AjouterBooleen(r, "AvecChoixRechercheSecondaire", 0, classesOuEtudiants, NP);
    AjouterBooleen(r, "SaisieNomDansListe", 0, false);
    AjouterBooleen(r, "AfficherDomainePresence", 0, true);
    AjouterBooleen(r, "NePasAfficherSequences", 0, false);
    AjouterBooleen(r, "DebutJournee", 0, true);
    AjouterBooleen(r, "FinJournee", 0, true);
    AjouterBooleen(r, "NePasAfficherDemiJournee", 0, false);
    AjouterBooleen(r, "AvecLibelleLongSurBandeau", 0, k == 3, NP);
    AjouterBooleen(r, "AfficherLibelleLongSurBandeau", 0, false, NP);
    AjouterBooleen(r, "AfficherZonesIndisponibilites", 0, k != 2);
    AjouterBooleen(r, "AvecChoixPeriodeCalendrier", 0, false);
    if (k != 2) {
      AjouterBooleen(r, "ActiverPeriodeConsultation", 0, true);
      AjouterCardinal(r, "PeriodeConsultation.Semaines", 0, 4, NP);
      AjouterCardinal(r, "PeriodeConsultation.Semaines2", 0, 4, NP);
      AjouterCardinal(r, "PeriodeConsultation.Genre", 0, 0, NP);
      AjouterBooleen(r, "PeriodeConsultation.Ressource", 0, k == 1, NP);
      AjouterDomaine(r, "PeriodeConsultation", 0, Semaines1a52(), NP);
    }
    AjouterCardinal(r, "GenreCouleurCours", 0, 0, NP);
    AjouterBooleen(r, "AvecExportICAL", 0, false);
    const uint32_t contenus = AjouterCategorie(r, "Contenus", 0);
    const std::vector<uint32_t> ordre = k == 1 ? std::vector<uint32_t>{9, 8, 2, 0, 1, 16, 3, 10, 4, 5, 6, 7, 11}
                                               : std::vector<uint32_t>{9, 8, 0, 1, 2, 16, 3, 10, 4, 5, 6, 7, 11};
    uint32_t position = 1;
    for (uint32_t contenu : ordre)
      AjouterCardinal(AjouterCategorie(contenus, "Genre", contenu), "Position", 0, position++);
    for (uint32_t mode : {0u, 2u, 3u}) {
      const uint32_t a = AjouterCategorie(r, "Affichage", mode);
      AjouterCardinal(a, "NumeroAffichage", 0, mode);
      if (mode == 2) {
        AjouterBooleen(a, "AfficherCoursNonPlace", 0, true);
        AjouterBooleen(a, "AfficherEnseignantCivilite", 0, true, NP);
        AjouterBooleen(a, "AfficherSalleLibelleLong", 0, true, NP);
      }
      const uint32_t nombre = mode == 0 ? 10 : mode == 2 ? (k == 3 ? 9 : 10) : (k == 3 ? 8 : 9);
      AjouterCardinal(a, "NombreGenresEditable", 0, nombre, NP);
      AjouterCardinal(a, "PositionGenreEditable", 0, mode == 2 ? 1 : 0, NP);
      for (const TGenreAffichage& g : mode == 0 ? kMode0 : mode == 2 ? kMode2 : kMode3) {
        const uint32_t genre = AjouterCategorie(a, "Genre", g.Contenu, !(g.NP || (g.NPMatiere && k == 7)));
        AjouterCardinal(genre, "Position", 0, g.Position);
        AjouterCardinal(genre, "NumeroGenre", 0, g.Contenu);
        if (AvecParametreAffichage(g.Contenu)) {
          TypeEnsembleCardinal quatre;
          quatre.Add(4u);
          AjouterEnsembleCardinal(genre, "ParametreAffichage", 0, quatre);
        }
      }
    }
  }
}

// The migrated value carries the user's choice: it is kept as changed, so the default tree does not reset it.
void TGestionnaireArticlesInitiauxPublicationSurInternet::ConvertirModeAffichage() {
  if (TypeVersion::ComparerNumeros(FVersionLue.Numeros, std::vector<uint8_t>{10, 0, 0}) >= 0) return;
  TXiPublicationSurInternet* table = FBaseXiZK->XiPublicationSurInternet;
  IStockagePublicationSurInternet& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServicePublicationSurInternet();
  const auto identDe = [table](uint32_t numero) { return numero ? table->IdentDeNumero(numero) : 0u; };
  for (uint32_t k : {0u, 1u, 2u, 3u, 7u}) {
    const uint32_t ressource = table->GetIdent(0, "Ressource", k);
    for (uint32_t mode : {0u, 2u, 3u}) {
      const uint32_t affichage = ressource ? table->Chercher(ressource, "Affichage", mode) : 0;
      if (!affichage || !FConserves.Contains(affichage)) continue;
      for (uint32_t contenu = 0; contenu <= 20; ++contenu) {
        const uint32_t genre = table->Chercher(identDe(affichage), "Genre", contenu);
        if (!genre || !FConserves.Contains(genre)) continue;
        const uint32_t ancien = table->Chercher(identDe(genre), "ModeAffichage", 0);
        const uint32_t parametre = table->Chercher(identDe(genre), "ParametreAffichage", 0);
        const TypePublicationSurInternet* m = table->Contenu(ancien);
        if (!m || !m->Modifie || !parametre || !FConserves.Contains(parametre)) continue;
        TypeEnsembleCardinal modes, valeur;
        THttpChaine::StringToEnsembleCardinal(m->Valeur, modes);
        if (modes.Contains(0)) valeur.Add(2u);
        if (modes.Contains(1)) valeur.Add(4u);
        if (modes.Contains(2)) valeur.Add(3u);
        try {
          service.ModifierValeur(parametre, THttpChaine::EnsembleCardinalToString(valeur), true);
        } catch (const std::exception& e) {
          IgnorerException(e, "mode de publication ancien non converti");
        }
      }
    }
  }
}

// In passes, leaves first: an entry with children waits for them; a pass that deletes nothing ends it.
void TGestionnaireArticlesInitiauxPublicationSurInternet::Nettoyer() {
  TXiPublicationSurInternet* table = FBaseXiZK->XiPublicationSurInternet;
  IStockagePublicationSurInternet& service = TServicesStockageZK::DeLaBase(FBaseXiZK).ServicePublicationSurInternet();
  std::vector<uint32_t> restants;
  for (uint32_t n : *table)
    if (!FConserves.Contains(n)) restants.push_back(n);
  std::sort(restants.begin(), restants.end());
  bool supprime = true;
  while (!restants.empty() && supprime) {
    supprime = false;
    std::vector<uint32_t> suivants;
    for (uint32_t n : restants) {
      bool fait = false;
      if (table->GetEnfants(n).empty()) try {
          service.Supprimer(n);
          fait = true;
        } catch (const std::exception& e) {
          IgnorerException(e, "rubrique de publication non supprimée");
        }
      if (fait)
        supprime = true;
      else
        suivants.push_back(n);
    }
    restants = std::move(suivants);
  }
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::RenumeroterPositions(uint32_t pere, std::string_view nom) {
  if (pere == 0) return;
  TXiPublicationSurInternet* table = FBaseXiZK->XiPublicationSurInternet;
  bool recommencer = true;
  while (recommencer) {
    recommencer = false;
    std::array<bool, 21> pris{};
    for (uint32_t n : table->GetNumerosEnfants(pere, nom, 0, false)) {
      const TypePublicationSurInternet* enfant = table->Contenu(n);
      if (!enfant || enfant->TypeVariable != TypeHttpCategorie) continue;
      const TypePublicationSurInternet* position = table->Contenu(table->Chercher(enfant->Ident, "Position", 0));
      if (!position || position->TypeVariable != TypeHttpCardinal) continue;
      const uint32_t p = THttpChaine::StringToCardinal(position->Valeur);
      if (p == 0 || p > 20) continue;
      if (!pris[p]) {
        pris[p] = true;
        continue;
      }
      if (position->Modifie) continue;  // a user's choice stays, duplicate or not
      AjouterCardinal(enfant->Ident, "Position", 0, p + 1);
      recommencer = true;
      break;
    }
  }
}

#undef KORVO_L

TNetXi* TInstanciateurPublicationSurInternet::Instancier(TNetBase* netBase) {
  TBaseXiZK* base = BaseXiZKDe(netBase);
  if (!base) return nullptr;
  TNetXi* net =
      netBase->InscrireTable<TNetPublicationSurInternet>(base->XiPublicationSurInternet, {}, "PUBLICATIONSURINTERNET");
  base->AjouterGestionnaireArticlesInitiaux(
      TXiPublicationSurInternet::ClasseStatique(),
      TRef<IGestionnaireArticlesInitiaux>(
          korvo::CreerRef<TGestionnaireArticlesInitiauxPublicationSurInternet>(base, netBase->GetVersion())));
  return net;
}

}  // namespace korvo
