#include "http/clientweb/SupHttpSaisiesNotes.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "http/clientweb/JSONUtilitaire.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/SupXmlDonnee.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/requetes/RequetesVisuCalculMoyenne.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ResultatBase.h"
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
  const TTextesCodesNote textes;
  for (const TJSON* eleve : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "listeEleves")))
    Item(AParametres, [&] {
      const uint32_t e = Eleve(eleve);
      if (e == 0) return;
      for (const TJSON* p : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(eleve, "listePeriodes"))) {
        const uint32_t n = Numero(p, base.XiPeriodeNotation);
        TypeNote bonus = 0;
        if (n == 0 || !TJSONUtilitaire::GetNote(p, "bonusMalus", textes, bonus)) continue;
        TU::Garder("bonus/malus d'un élève", &DroitModifierCalculMoyenne,
                   [&] { services->ModifierBonusMalusDElevePourPeriodeEtServiceNotation(e, service, n, bonus); });
      }
    });
  for (const TJSON* devoir : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "listeDevoirs")))
    Item(AParametres, [&] {
      if (const uint32_t numero = TraiterDevoir(devoir, service))
        TraiterPublicEtNotes(devoir, numero, textes, AParametres);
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
                                            const TTextesCodesNote& ATextes, TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceDevoir> devoirs = ServiceDevoir(base);
  TRef<IServiceNoteDEleve> notes = ServiceNoteDEleve(base);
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
      if (e == 0 || !TJSONUtilitaire::GetNote(eleve, "note", ATextes, valeur)) return;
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

// ---- Grading services and modules ----

struct THttpSaisieServicesDeNotation::TEntree {
  explicit TEntree(TParametresHttpSaisie& AParametres) : P(AParametres) {}
  TParametresHttpSaisie& P;
  uint32_t Periode = 0;
  uint32_t Classe = 0;  // the class looked at, 0 when none
  bool EspaceProf = false;
  std::vector<uint32_t> ServicesProf;  // the teacher's grading services, ascending
  bool DuProf(uint32_t AService) const {
    return std::binary_search(ServicesProf.begin(), ServicesProf.end(), AService);
  }
  // Outside the teachers' space, or under one of the teacher's services.
  bool Autorise(uint32_t APere) const { return !EspaceProf || (APere != 0 && DuProf(APere)); }
};

namespace {

bool (*DroitStructure(uint32_t APere))() {
  return APere != 0 ? &DroitGererSousServicesNotation : &DroitGererServicesNotation;
}

}  // namespace

void THttpSaisieServicesDeNotation::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  const TJSON* donnees = Donnees(AParametres);
  TEntree e{AParametres};
  if (TXmlUtilitaireXi* periodes = XmlDonnee()->ConvertisseurDeTable(base.XiPeriodeNotation))
    if (!periodes->GetNumeroNoeud(AParametres.NoeudParametres, "periode", e.Periode)) e.Periode = 0;
  e.EspaceProf = AParametres.GenreEspace == HttpEspace_Enseignants;
  if (e.EspaceProf) {
    e.ServicesProf = base.XiRelationRessourceServiceNotation->ListeServicesDeRessource(AParametres.NumeroUtilisateur);
    std::sort(e.ServicesProf.begin(), e.ServicesProf.end());
  }
  if (AParametres.GenreRecherche == RessourceInternetDiplomes &&
      base.XiRessource->ArticleExiste(AParametres.NumeroRecherche) &&
      base.XiRessource->Contenu(AParametres.NumeroRecherche)->Genre == korvo::Classe) {
    e.Classe = AParametres.NumeroRecherche;
    const std::vector<const TJSON*> modules =
        TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "ListeModules"));
    for (bool suppressions : {false, true})
      for (const TJSON* m : modules) {
        TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
        TJSONUtilitaire::GetEtat(m, etat);
        if ((etat == XmlEtatNoeud_Suppression) == suppressions) Item(AParametres, [&] { TraiterModule(e, m); });
      }
    return;
  }
  for (const TJSON* service : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(donnees, "ListeServices")))
    Item(AParametres, [&] { TraiterService(e, service, 0, 0); });
}

void THttpSaisieServicesDeNotation::TraiterModule(TEntree& AEntree, const TJSON* AModule) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceModuleNotation> modules = ServiceModuleNotation(base);
  TJSONUtilitaire& json = XmlDonnee()->UtilitaireJSON();
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  TJSONUtilitaire::GetEtat(AModule, etat);
  std::string libelle;
  const bool aLibelle = TJSONUtilitaire::GetLibelle(AModule, libelle);
  uint32_t module = 0;
  if (etat == XmlEtatNoeud_Creation) {
    if (AEntree.EspaceProf || !aLibelle) return;
    TU::Garder("création d'un module", &DroitGererServicesNotation,
               [&] { modules->Creer(libelle, AEntree.Classe, module); });
    if (module == 0) return;
  } else {
    module = Numero(AModule, base.XiModuleNotation);
    // Only a module of the class looked at.
    if (module == 0 || base.XiModuleNotation->Contenu(module)->NumeroRessource != AEntree.Classe) return;
  }
  if (!AEntree.EspaceProf && (etat == XmlEtatNoeud_Creation || etat == XmlEtatNoeud_Modification)) {
    TypeNote note = 0;
    int32_t entier = 0;
    TypeArrondi arrondi = PasDArrondi;
    auto garder = [&](std::string_view AAction, auto&& AAppel) {
      TU::Garder(AAction, &DroitGererServicesNotation, AAppel);
    };
    if (etat == XmlEtatNoeud_Modification && aLibelle)
      garder("libellé d'un module", [&] { modules->ModifierLibelle(module, libelle); });
    if (json.GetNote(AModule, "coefficient", note))
      garder("coefficient d'un module", [&] { modules->ModifierCoefficient(module, note); });
    if (json.GetNote(AModule, "moyenneSeuilECTS", note))
      garder("moyenne seuil d'un module",
             [&] { Exiger(modules->ModifierMoyenneSeuilECTS({module}, note, OOT_AnnulerSiErreur)); });
    if (TJSONUtilitaire::GetInteger(AModule, "nombrePointsECTS", entier))
      garder("points d'un module",
             [&] { Exiger(modules->ModifierNombrePointECTS({module}, entier, OOT_AnnulerSiErreur)); });
    if (TJSONUtilitaire::GetInteger(AModule, "ordre", entier) && entier >= 0)
      garder("ordre d'un module", [&] { modules->ModifierOrdre(module, static_cast<uint32_t>(entier)); });
    if (AEntree.Periode != 0 && TJSONUtilitaire::GetArrondi(AModule, "arrondiEleve", arrondi))
      garder("arrondi élève d'un module",
             [&] { modules->ModifierArrondiEleveDePeriodeNotation(module, AEntree.Periode, arrondi); });
    if (AEntree.Periode != 0 && TJSONUtilitaire::GetArrondi(AModule, "arrondiClasse", arrondi))
      garder("arrondi général d'un module",
             [&] { modules->ModifierArrondiGeneralDePeriodeNotation(module, AEntree.Periode, arrondi); });
  }
  for (const TJSON* service : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(AModule, "listeServices")))
    Item(AEntree.P, [&] { TraiterService(AEntree, service, 0, module); });
  if (etat == XmlEtatNoeud_Suppression && !AEntree.EspaceProf && base.XiModuleNotation->ArticleExiste(module))
    TU::Garder("suppression d'un module", &DroitGererServicesNotation, [&] { modules->Supprimer(module); });
}

void THttpSaisieServicesDeNotation::TraiterService(TEntree& AEntree, const TJSON* AService, uint32_t APere,
                                                   uint32_t AModule) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceServiceNotation> services = ServiceServiceNotation(base);
  TypeXmlEtatNoeud etat = XmlEtatNoeud_Aucun;
  TJSONUtilitaire::GetEtat(AService, etat);
  // The service's own "module", else the module it is listed in (a module of the class looked at).
  uint32_t module = Numero(TJSONUtilitaire::GetObjet(AService, "module"), base.XiModuleNotation);
  if (module == 0) module = AModule;
  if (module != 0 && base.XiModuleNotation->Contenu(module)->NumeroRessource != AEntree.Classe) module = 0;
  // The resources of a list in those states whose resource kinds are among the given ones.
  auto ressources = [&](const char* ANom, TypeXmlEtatsNoeud AEtats, std::initializer_list<TypeGenreRessource> AGenres) {
    std::vector<uint32_t> r;
    for (const TJSON* x :
         TJSONUtilitaire::GetItemsObjectParEtats(TJSONUtilitaire::GetTableau(AService, ANom), AEtats)) {
      const uint32_t n = Numero(x, base.XiRessource);
      if (n == 0) continue;
      for (TypeGenreRessource g : AGenres)
        if (base.XiRessource->Contenu(n)->Genre == g) r.push_back(n);
    }
    return r;
  };
  const std::initializer_list<TypeGenreRessource> profs{korvo::Professeur};
  const std::initializer_list<TypeGenreRessource> publics{korvo::Groupe, korvo::Classe, korvo::TD, korvo::Option};
  const TJSON* jsonMatiere = TJSONUtilitaire::GetObjet(AService, "matiere");
  const uint32_t matiere = Numero(jsonMatiere, base.XiMatiere);

  if (etat == XmlEtatNoeud_Creation) {
    if (!AEntree.Autorise(APere)) return;
    const TypeXmlEtatsNoeud presents =
        EtatsNoeud({XmlEtatNoeud_Aucun, XmlEtatNoeud_Creation, XmlEtatNoeud_Modification});
    const std::vector<uint32_t> lesProfs = ressources("listeProfesseurs", presents, profs);
    const std::vector<uint32_t> lesPublics = ressources("listePublic", presents, publics);
    if (matiere == 0 || lesProfs.empty() || lesPublics.empty()) return;
    if (APere != 0 && !base.XiServiceNotation->ArticleExiste(APere)) return;
    uint32_t cree = 0;
    TU::Garder("création d'un service de notation", DroitStructure(APere),
               [&] { services->Creer(matiere, APere, lesPublics, lesProfs, cree); });
    if (cree == 0) return;
    if (AEntree.Classe != 0 && module != 0)
      TU::Garder("module d'un service", &DroitGererServicesNotation,
                 [&] { services->ModifierModule(cree, AEntree.Classe, module); });
    TraiterSuite(AEntree, AService, cree, module);
    return;
  }
  const uint32_t service = Numero(AService, base.XiServiceNotation);
  if (service == 0) return;
  switch (etat) {
    case XmlEtatNoeud_Modification:
      if (!AEntree.EspaceProf || (APere != 0 && AEntree.DuProf(service))) {
        TypeXmlEtatNoeud etatMatiere = XmlEtatNoeud_Aucun;
        TJSONUtilitaire::GetEtat(jsonMatiere, etatMatiere);
        if (etatMatiere == XmlEtatNoeud_Modification && matiere != 0)
          TU::Garder("matière d'un service", DroitStructure(APere),
                     [&] { services->ModifierMatiere(service, matiere); });
        for (TypeXmlEtatNoeud e : {XmlEtatNoeud_Modification, XmlEtatNoeud_Suppression})
          for (const char* liste : {"listeProfesseurs", "listePublic"})
            for (uint32_t r :
                 ressources(liste, EtatsNoeud({e}), std::string_view(liste) == "listeProfesseurs" ? profs : publics))
              TU::Garder("ressource d'un service", DroitStructure(APere), [&] {
                if (e == XmlEtatNoeud_Modification) {
                  uint32_t n = 0;
                  services->AjouterRessource(service, r, n);
                } else {
                  services->EnleverRessource(service, r);
                }
              });
        if (AEntree.Classe != 0 && module != 0)
          TU::Garder("module d'un service", &DroitGererServicesNotation,
                     [&] { services->ModifierModule(service, AEntree.Classe, module); });
        TraiterSuite(AEntree, AService, service, module);
      } else if (AEntree.DuProf(service)) {
        TraiterSuite(AEntree, AService, service, module);
      }
      break;
    case XmlEtatNoeud_Suppression:
      if (AEntree.Autorise(APere)) {
        TU::Garder("suppression d'un service de notation", DroitStructure(APere),
                   [&] { services->Supprimer(service); });
      } else if (APere == 0) {
        TraiterSousServices(AEntree, AService, service, module);
      }
      break;
    case XmlEtatNoeud_FilsModification:
      TraiterSousServices(AEntree, AService, service, module);
      break;
    default:
      break;
  }
}

void THttpSaisieServicesDeNotation::TraiterSousServices(TEntree& AEntree, const TJSON* AJSON, uint32_t AService,
                                                        uint32_t AModule) {
  for (const TJSON* fils : TJSONUtilitaire::GetItemsObject(TJSONUtilitaire::GetTableau(AJSON, "listeSousServices")))
    Item(AEntree.P, [&] { TraiterService(AEntree, fils, AService, AModule); });
}

void THttpSaisieServicesDeNotation::TraiterSuite(TEntree& AEntree, const TJSON* AJSON, uint32_t AService,
                                                 uint32_t AModule) {
  TBaseXiZK& base = *BaseZK();
  TRef<IServiceServiceNotation> services = ServiceServiceNotation(base);
  int32_t ordre = 0;
  if (AEntree.Classe != 0 && AModule != 0 && TJSONUtilitaire::GetInteger(AJSON, "ordre", ordre) && ordre >= 0)
    TU::Garder("ordre d'un service", &DroitGererServicesNotation,
               [&] { services->ModifierOrdre(AService, AEntree.Classe, static_cast<uint32_t>(ordre)); });
  FNotes.AppliquerParametresService(AJSON, AService, AEntree.Periode);
  auto periodes = [&](TypeXmlEtatNoeud AEtat) {
    for (const TJSON* p : TJSONUtilitaire::GetItemsObjectParEtats(TJSONUtilitaire::GetTableau(AJSON, "listePeriodes"),
                                                                  EtatsNoeud({AEtat}))) {
      const uint32_t periode = Numero(p, base.XiPeriodeNotation);
      bool actif = false;
      if (periode == 0 || !TJSONUtilitaire::GetBoolean(p, "actif", actif) ||
          base.XiRelationPeriodeNotationServiceNotation->TrouverRelation(periode, AService) == 0 ||
          !FNotes.PeriodeOuverte(AService, periode))
        continue;
      TU::Garder("période active d'un service", &DroitGererServicesNotation,
                 [&] { services->ModifierPeriodeActive(AService, periode, actif); });
    }
  };
  periodes(XmlEtatNoeud_Modification);
  TraiterSousServices(AEntree, AJSON, AService, AModule);
  periodes(XmlEtatNoeud_Suppression);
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
