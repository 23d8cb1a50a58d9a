#include "http/clientweb/SupHttpSaisiesNotes.h"

#include <set>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"

namespace korvo {

namespace {

[[noreturn]] void DonneesIntrouvables() {
  EErreurSaisieHttp::Declencher(LireChaine(HttpSaisiesNotes_RS_DonneesJSONIntrouvables));
}

using TU = TUtilitaireHttpSaisieNotes;

}  // namespace

// ---- Shared ----

THttpSaisieNotation::THttpSaisieNotation(TBaseXiZK* ABaseZK, TGestionnaireUtilitairesSaisieHttp* AUtilitaires,
                                         TXmlDonnee* AXmlDonnee)
    : THttpSaisie(ABaseZK, AUtilitaires, AXmlDonnee), FNotes(*ABaseZK, *AXmlDonnee) {}

const TJSON* THttpSaisieNotation::Donnees(const TParametresHttpSaisie& AParametres) {
  const TJSON* donnees = AParametres.JSONParametres();
  if (!donnees) DonneesIntrouvables();
  return donnees;
}

uint32_t THttpSaisieNotation::Numero(const TJSON* AJSON, const TXiClientServeur_* ATable) const {
  TXmlUtilitaireXi* convertisseur = XmlDonnee()->ConvertisseurDeTable(ATable);
  uint32_t numero = 0;
  if (!AJSON || !convertisseur || !convertisseur->GetNumeroJSON(AJSON, numero)) return 0;
  return numero;
}

uint32_t THttpSaisieNotation::Eleve(const TJSON* AJSON) const { return Numero(AJSON, BaseZK()->XiEleve); }

// ---- Grades ----

void THttpSaisieNotes::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  const TJSON* donnees = Donnees(AParametres);
  const uint32_t periode = Numero(TJSONUtilitaire::GetObjet(donnees, "periode"), base.XiPeriodeNotation);
  const TJSON* jsonService = TJSONUtilitaire::GetObjet(donnees, "service");
  const uint32_t service = Numero(jsonService, base.XiServiceNotation);
  if (!FNotes.Autorise(AParametres, service, periode)) return;
  FNotes.AppliquerParametresService(jsonService, service, periode);

  TRef<IServiceServiceNotation> services = ServiceServiceNotation(base);
  TJSONUtilitaire& json = XmlDonnee()->UtilitaireJSON();
  for (const TJSON* eleve : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "listeEleves")))
    Item(AParametres, [&] {
      const uint32_t e = Eleve(eleve);
      if (e == 0) return;
      for (const TJSON* p : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(eleve, "listePeriodes"))) {
        const uint32_t n = Numero(p, base.XiPeriodeNotation);
        TypeNote bonus = 0;
        if (n == 0 || !json.GetNote(p, "bonusMalus", bonus)) continue;
        TU::Garder("bonus/malus d'un élève", &DroitModifierCalculMoyenne,
                   [&] { services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(e, service, n, bonus); });
      }
    });
  for (const TJSON* devoir : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "listeDevoirs")))
    Item(AParametres, [&] {
      if (const uint32_t numero = TraiterDevoir(devoir, service)) TraiterPublicEtNotes(devoir, numero, AParametres);
    });
}

uint32_t THttpSaisieNotes::TraiterDevoir(const TJSON* ADevoir, uint32_t AService) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceDevoir> devoirs = ServiceDevoir(base);
  TJSONUtilitaire& json = XmlDonnee()->UtilitaireJSON();
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  TJSONUtilitaire::GetEtat(ADevoir, etat);
  TDateTime date{}, publication{};
  TypeNote coefficient = 0, bareme = 0;
  bool verrouille = false, bonus = false, note = false, sur20 = false;
  std::string commentaire;
  const bool aDate = TJSONUtilitaire::GetDateTime(ADevoir, "date", true, date);
  const bool aCoefficient = json.GetNote(ADevoir, "coefficient", coefficient);
  const bool aVerrouille = TJSONUtilitaire::GetBoolean(ADevoir, "verrouille", verrouille);
  const bool aBonus = TJSONUtilitaire::GetBoolean(ADevoir, "commeUnBonus", bonus);
  const bool aNote = TJSONUtilitaire::GetBoolean(ADevoir, "commeUneNote", note);
  const bool aCommentaire = TJSONUtilitaire::GetString(ADevoir, "commentaire", 20, commentaire);
  const bool aBareme = json.GetNote(ADevoir, "bareme", bareme);
  const bool aSur20 = TJSONUtilitaire::GetBoolean(ADevoir, "ramenerSur20", sur20);
  const bool aPublication = TJSONUtilitaire::GetDateTime(ADevoir, "datePublication", true, publication);

  if (etat == XmlEtatNoeud_Creation) {
    if (!(aDate && aCoefficient && aVerrouille && aBonus && aNote && aCommentaire && aBareme && aSur20 && aPublication))
      return 0;
    uint32_t cree = 0;
    TU::Garder("création d'un devoir", &DroitGererDevoirs, [&] {
      devoirs->CreerSimple(AService, date, coefficient, verrouille, bonus || note, bonus, commentaire, bareme, sur20,
                           publication, cree);
    });
    return cree;
  }
  // Only an assignment of the entry's service.
  const uint32_t numero = Numero(ADevoir, base.XiDevoir);
  if (numero == 0 || base.XiDevoir->GetServiceNotation(numero) != AService) return 0;
  if (etat == XmlEtatNoeud_Modification) {
    if (aVerrouille && !verrouille)
      TU::Garder("déverrouillage d'un devoir", &DroitGererDevoirs,
                 [&] { devoirs->ModifierVerrouillage(numero, false); });
    if (!base.XiDevoir->Contenu(numero)->Verrouille) {
      if (aDate) TU::Garder("date d'un devoir", &DroitGererDevoirs, [&] { devoirs->ModifierDate(numero, date); });
      if (aCoefficient)
        TU::Garder("coefficient d'un devoir", &DroitGererDevoirs,
                   [&] { devoirs->ModifierCoefficient(numero, coefficient); });
      if (aBonus && aNote)
        TU::Garder("devoir facultatif", &DroitGererDevoirs,
                   [&] { devoirs->ModifierFacultatif(numero, bonus || note, bonus); });
      if (aCommentaire)
        TU::Garder("commentaire d'un devoir", &DroitGererDevoirs,
                   [&] { devoirs->ModifierCommentaire(numero, commentaire); });
      if (aBareme)
        TU::Garder("barème d'un devoir", &DroitGererDevoirs, [&] { devoirs->ModifierBareme(numero, bareme); });
      if (aSur20)
        TU::Garder("devoir ramené sur 20", &DroitGererDevoirs, [&] { devoirs->ModifierRamenerSur20(numero, sur20); });
    }
    if (aPublication)
      TU::Garder("publication d'un devoir", &DroitGererDevoirs,
                 [&] { devoirs->ModifierDatePublication(numero, publication); });
    if (aVerrouille && verrouille)
      TU::Garder("verrouillage d'un devoir", &DroitGererDevoirs, [&] { devoirs->ModifierVerrouillage(numero, true); });
  } else if (etat == XmlEtatNoeud_Suppression) {
    TU::Garder("suppression d'un devoir", &DroitGererDevoirs, [&] { devoirs->Supprimer(numero, true); });
    return base.XiDevoir->ArticleExiste(numero) ? numero : 0;
  }
  return numero;
}

void THttpSaisieNotes::TraiterPublicEtNotes(const TJSON* ADevoir, uint32_t ADevoirNumero,
                                            TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceDevoir> devoirs = ServiceDevoir(base);
  TRef<IServiceNoteDEleve> notes = ServiceNoteDEleve(base);
  TJSONUtilitaire& json = XmlDonnee()->UtilitaireJSON();
  for (const TJSON* ressource : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(ADevoir, "listePublic")))
    Item(AParametres, [&] {
      const uint32_t r = Numero(ressource, base.XiRessource);
      if (r == 0) return;
      std::set<uint32_t> periodes;
      for (const TJSON* p :
           TJSONUtilitaire::GetItemsObjectParEtats(TJSONUtilitaire::GetTableau(ressource, "listePeriodes"),
                                                   EtatsNoeud({XmlEtatNoeud_Aucun, XmlEtatNoeud_Modification})))
        if (const uint32_t n = Numero(p, base.XiPeriodeNotation)) periodes.insert(n);
      if (periodes.empty()) return;
      const std::vector<uint32_t> tableau(periodes.begin(), periodes.end());
      TU::Garder("périodes d'un devoir", &DroitGererDevoirs,
                 [&] { devoirs->ModifierPeriode(ADevoirNumero, r, tableau); });
    });
  for (const TJSON* eleve : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(ADevoir, "listeEleves")))
    Item(AParametres, [&] {
      const uint32_t e = Eleve(eleve);
      TypeNote valeur = 0;
      if (e == 0 || !json.GetNote(eleve, "note", valeur)) return;
      const uint32_t existante = base.XiNoteDEleve->TrouverNote(ADevoirNumero, e);
      if (existante != 0 && valeur == kNoteAucune) {
        TU::Garder("suppression d'une note", &DroitGererDevoirs, [&] { notes->Supprimer(existante, true); });
      } else if (existante != 0) {
        TU::Garder("modification d'une note", &DroitGererDevoirs,
                   [&] { notes->ModifierValeur(existante, valeur, true); });
      } else if (valeur != kNoteAucune) {
        uint32_t cree = 0;
        TU::Garder("création d'une note", &DroitGererDevoirs,
                   [&] { notes->Creer(valeur, e, ADevoirNumero, true, cree); });
      }
    });
}

// ---- Appraisals ----

void THttpSaisieAppreciations::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  const TJSON* donnees = Donnees(AParametres);
  const uint32_t periode = Numero(TJSONUtilitaire::GetObjet(donnees, "periode"), base.XiPeriodeNotation);
  if (const TJSON* eleves = TJSONUtilitaire::GetTableau(donnees, "listeEleves")) {
    const uint32_t service = Numero(TJSONUtilitaire::GetObjet(donnees, "service"), base.XiServiceNotation);
    if (!FNotes.Autorise(AParametres, service, periode)) return;
    for (const TJSON* eleve : TJSONUtilitaire::GetItemsObject(eleves))
      Item(AParametres,
           [&] { Appliquer(TJSONUtilitaire::GetObjet(eleve, "appreciation"), Eleve(eleve), service, periode); });
    return;
  }
  const uint32_t eleve = Eleve(TJSONUtilitaire::GetObjet(donnees, "eleve"));
  for (const TJSON* s : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "listeServices")))
    Item(AParametres, [&] {
      const uint32_t service = Numero(s, base.XiServiceNotation);
      if (FNotes.Autorise(AParametres, service, periode))
        Appliquer(TJSONUtilitaire::GetObjet(s, "appreciation"), eleve, service, periode);
    });
}

void THttpSaisieAppreciations::Appliquer(const TJSON* AAppreciation, uint32_t AEleve, uint32_t AService,
                                         uint32_t APeriode) {
  if (!AAppreciation || AEleve == 0) return;
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceAppreciation> appreciations = ServiceAppreciation(base);
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  TJSONUtilitaire::GetEtat(AAppreciation, etat);
  std::string texte;
  TJSONUtilitaire::GetLibelle(AAppreciation, texte);
  if (etat == XmlEtatNoeud_Creation) {
    const uint32_t relation = base.XiRelationPeriodeNotationServiceNotation->TrouverRelation(APeriode, AService);
    if (relation == 0) return;
    uint32_t cree = 0;
    TU::Garder("création d'une appréciation", &DroitCreerAppreciations,
               [&] { appreciations->Creer(AEleve, static_cast<TypeGenreAppreciation>(0), relation, texte, cree); });
    return;
  }
  // Only an appraisal of that student on that period and service.
  const uint32_t numero = Numero(AAppreciation, base.XiAppreciation);
  if (numero == 0) return;
  const TypeAppreciation& a = *base.XiAppreciation->Contenu(numero);
  const uint32_t relation = a.NumeroRelationPeriodeNotationServiceNotation;
  if (a.NumeroEleve != AEleve ||
      base.XiRelationPeriodeNotationServiceNotation->GetServiceNotation(relation) != AService ||
      base.XiRelationPeriodeNotationServiceNotation->GetPeriodeNotation(relation) != APeriode)
    return;
  if (etat == XmlEtatNoeud_Modification && !texte.empty()) {
    TU::Garder("modification d'une appréciation", &DroitCreerAppreciations,
               [&] { appreciations->ModifierIntitule(numero, texte); });
  } else if (etat == XmlEtatNoeud_Modification || etat == XmlEtatNoeud_Suppression) {
    TU::Garder("suppression d'une appréciation", &DroitCreerAppreciations,
               [&] { appreciations->Supprimer(numero, true); });
  }
}

// ---- Results ----

void THttpSaisieResultat::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  TXmlDonnee& xml = *XmlDonnee();
  const TJSON* donnees = Donnees(AParametres);
  const uint32_t periode = Numero(TJSONUtilitaire::GetObjet(donnees, "periode"), base.XiPeriodeNotation);
  uint32_t ressource = 0;
  TypeHttpRessourceInternet genre = RessourceInternetEnseignants;
  // Only a resource of the resource table has results in a period (a student's number names another table).
  const bool ressourceLue =
      xml.GetNumeroEtGenreJSON(TJSONUtilitaire::GetObjet(donnees, "ressource"), ressource, genre) &&
      xml.Convertisseur(genre) && xml.Convertisseur(genre)->Table() == base.XiRessource;
  if (periode == 0 || !ressourceLue || ressource == 0) DonneesIntrouvables();
  TypeArrondi arrondi = PasDArrondi;
  if (!TJSONUtilitaire::GetArrondi(donnees, "arrondiEleve", arrondi)) return;
  TU::Garder("arrondi des résultats", &DroitModifierPeriodesNotation,
             [&] { ServicePeriodeNotation(base)->ModifierArrondiDeRessource(periode, ressource, arrondi); });
}

}  // namespace korvo
