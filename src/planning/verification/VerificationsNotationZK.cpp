#include "planning/verification/VerificationsNotationZK.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "planning/verification/VerificationsSimplesZK.h"

namespace korvo {

std::function<TDateTime()>& HorlogeVerificationNotation() {
  static std::function<TDateTime()> horloge = [] { return Maintenant(); };
  return horloge;
}

namespace {

TRequetesNotation& Notation(TBaseXiZK& base) {
  TRequetesZK* requetes = RequetesZK(base);
  if (!requetes || !requetes->Notation || !requetes->Ressources) throw Exception("Requêtes du planning absentes");
  return *requetes->Notation;
}

template <class I>
TRef<I> ServiceReparation(TBaseXiZK& base, std::string_view nom) {
  TRef<I> service = ServiceDeBase<I>(base);
  if (!service) throw Exception(Format(VerificationsSimplesZK_RS_ServiceAbsent, {std::string(nom)}));
  return service;
}

int32_t Jour(TDateTime d) { return DatePart(d).Jour(); }

// The end date of the relation's resource for its period, 0 when none.
TDateTime FinDeRelation(TBaseXiZK& base, const TypeRelationRessourcePeriodeNotation& r) {
  return base.XiRelationRessourcePeriodeNotation->GetDateFin(r.NumeroRessource, r.NumeroPeriodeNotation);
}

}  // namespace

// ---- Grading periods ----

TRef<IErreur> TVerificateurDateDebutAvantDateFin::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypePeriodeNotation* p = base ? base->XiPeriodeNotation->Contenu(numero) : nullptr;
  if (!p || p->NumeroCalendrierNotation == 0 || p->DateDebut <= p->DateFin) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_DebutApresFin), numero);
}

void TVerificateurDateDebutAvantDateFin::CorrigerArticle(void* article) {
  auto& p = *static_cast<TypePeriodeNotation*>(article);
  p.DateDebut = p.DateFin;
}

namespace periodenotation {

TRef<IErreur> TVerificateurCoherencesDate::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypePeriodeNotation* p = base ? base->XiPeriodeNotation->Contenu(numero) : nullptr;
  if (!p || p->NumeroCalendrierNotation == 0 ||
      Notation(*base).ComparerPeriodeNotation(numero, p->DateFin, p->DateDebut))
    return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_DatesPeriode), numero);
}

bool TVerificateurCoherencesDate::CorrigerArticleNumero(void* article, uint32_t numero) {
  auto& p = *static_cast<TypePeriodeNotation*>(article);
  TXiPeriodeNotation& periodes = *GetBaseXiZK()->XiPeriodeNotation;
  bool chevauchement = false;
  for (uint32_t autre : periodes.ChercherParNumeroCalendrierNotation(p.NumeroCalendrierNotation)) {
    const TypePeriodeNotation* o = autre != numero ? periodes.Contenu(autre) : nullptr;
    if (!o || p.DateDebut > o->DateFin || o->DateDebut > p.DateFin) continue;
    chevauchement = true;
    // The period leaves the other by the side it stands on: after an earlier one, before a later one.
    if (o->DateDebut <= p.DateDebut)
      p.DateDebut = o->DateFin + 1;
    else
      p.DateFin = o->DateDebut - 1;
  }
  return chevauchement;
}

}  // namespace periodenotation

// ---- Resource-period relations ----

namespace relationressourceperiodenotation {

TRef<IErreur> TVerificateurCoherencesDate::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourcePeriodeNotation* r =
      base ? base->XiRelationRessourcePeriodeNotation->Contenu(numero) : nullptr;
  if (!r || !base->XiPeriodeNotation->ArticleExiste(r->NumeroPeriodeNotation) ||
      Notation(*base).ComparerPeriodeNotationRessource(r->NumeroPeriodeNotation, r->NumeroRessource, r->DateFin,
                                                       r->DateDebut))
    return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_DatesRessource), numero);
}

void TVerificateurCoherencesDate::CorrigerArticle(void* article) {
  auto& r = *static_cast<TypeRelationRessourcePeriodeNotation*>(article);
  if (const TypePeriodeNotation* p = GetBaseXiZK()->XiPeriodeNotation->Contenu(r.NumeroPeriodeNotation)) {
    r.DateDebut = p->DateDebut;
    r.DateFin = p->DateFin;
  }
}

}  // namespace relationressourceperiodenotation

TRef<IErreur> TVerificateurEstCloture::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourcePeriodeNotation* r =
      base ? base->XiRelationRessourcePeriodeNotation->Contenu(numero) : nullptr;
  if (!r || !r->EstClotureAuto || r->EstCloture) return nullptr;
  const TDateTime fin = FinDeRelation(*base, *r);
  if (fin == TDateTime() || Jour(fin) >= Jour(HorlogeVerificationNotation()())) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_ACloturer), numero);
}

void TVerificateurEstCloture::CorrigerArticle(void* article) {
  static_cast<TypeRelationRessourcePeriodeNotation*>(article)->EstCloture = true;
}

TRef<IErreur> TVerificateurEstClotureAuto::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourcePeriodeNotation* r =
      base ? base->XiRelationRessourcePeriodeNotation->Contenu(numero) : nullptr;
  if (!r || r->EstClotureAuto) return nullptr;
  if (Jour(FinDeRelation(*base, *r)) <= Jour(HorlogeVerificationNotation()())) return nullptr;
  return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_ClotureAuto), numero);
}

void TVerificateurEstClotureAuto::CorrigerArticle(void* article) {
  static_cast<TypeRelationRessourcePeriodeNotation*>(article)->EstClotureAuto = true;
}

TRef<IErreur> TVerificateurAffectationCalendrier::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourcePeriodeNotation* r =
      base ? base->XiRelationRessourcePeriodeNotation->Contenu(numero) : nullptr;
  if (!r) return nullptr;
  TXiPeriodeNotation& periodes = *base->XiPeriodeNotation;
  const uint32_t calendrier = periodes.GetCalendrierNotation(r->NumeroPeriodeNotation);
  if (calendrier == 0) return nullptr;
  for (uint32_t periode : base->XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(r->NumeroRessource))
    if (const uint32_t c = periodes.GetCalendrierNotation(periode); c != 0 && c != calendrier)
      return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_UnCalendrier), numero);
  return nullptr;
}

void TVerificateurAffectationCalendrier::CorrigerArticle(void* article) {
  const auto& r = *static_cast<TypeRelationRessourcePeriodeNotation*>(article);
  uint32_t cree = 0;
  ServiceReparation<IServicePeriodeNotation>(*GetBaseXiZK(), "IServicePeriodeNotation")
      ->AjouterRessource(r.NumeroPeriodeNotation, r.NumeroRessource, TDateTime(), TDateTime(), cree);
}

// ---- Resource-service relations ----

namespace {

// The module of the resource `ressource` that the service is related to, 0 when none (the last in the service's
// relations when several).
uint32_t ModuleDuServicePourRessource(TBaseXiZK& base, uint32_t service, uint32_t ressource) {
  uint32_t trouve = 0;
  for (uint32_t module : base.XiRelationServiceNotationModuleNotation->ListeModulesDeService(service))
    if (const TypeModuleNotation* m = base.XiModuleNotation->Contenu(module); m && m->NumeroRessource == ressource)
      trouve = module;
  return trouve;
}

// The grading resource: a part's class, a room's group, else the resource.
uint32_t RessourceDeNotation(TBaseXiZK& base, uint32_t ressource) {
  return Notation(base).RequetesRessources->RessourceMere(ressource);
}

std::string LibelleMatiereDeService(TBaseXiZK& base, uint32_t service) {
  const TypeMatiere* m = base.XiMatiere->Contenu(base.XiServiceNotation->GetMatiere(service));
  return m ? m->Libelle : std::string();
}

// In table order.
template <class F>
std::vector<uint32_t> EnOrdreDeTable(F&& liste) {
  std::vector<uint32_t> numeros = liste();
  std::sort(numeros.begin(), numeros.end());
  return numeros;
}

// The relations of the module with that parent.
uint32_t NombreRelationsSousPere(TBaseXiZK& base, uint32_t module, uint32_t pere) {
  uint32_t n = 0;
  TXiRelationServiceNotationModuleNotation& relations = *base.XiRelationServiceNotationModuleNotation;
  for (uint32_t r : relations.ChercherParNumeroModuleNotation(module))
    if (const auto* rel = relations.Contenu(r); rel && rel->NumeroServicePere == pere) ++n;
  return n;
}

void InsererRelationModule(TBaseXiZK& base, uint32_t service, uint32_t module, uint32_t pere) {
  TXiRelationServiceNotationModuleNotation& relations = *base.XiRelationServiceNotationModuleNotation;
  TypeRelationServiceNotationModuleNotation r;
  relations.InitialiserArticle(r);
  r.NumeroServiceNotation = service;
  r.NumeroModuleNotation = module;
  r.NumeroServicePere = pere;
  r.Ordre = NombreRelationsSousPere(base, module, pere);
  std::ignore = relations.CreerArticle(r);
}

uint32_t CreerModule(TBaseXiZK& base, const std::string& libelle, uint32_t ressource) {
  uint32_t cree = 0;
  ServiceReparation<IServiceModuleNotation>(base, "IServiceModuleNotation")->Creer(libelle, ressource, cree);
  return cree;
}

}  // namespace

TRef<IErreur> TVerificateurModuleDeRessource::Tester(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK* base = GetBaseXiZK();
  const TypeRelationRessourceServiceNotation* r =
      base ? base->XiRelationRessourceServiceNotation->Contenu(numero) : nullptr;
  const TypeRessource* ressource = r ? base->XiRessource->Contenu(r->NumeroRessource) : nullptr;
  if (!ressource ||
      (ressource->Genre != TypeGenreRessource::Classe && ressource->Genre != TD && ressource->Genre != Option))
    return nullptr;
  const uint32_t notation = RessourceDeNotation(*base, r->NumeroRessource);
  if (ModuleDuServicePourRessource(*base, r->NumeroServiceNotation, notation) == 0)
    return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_ModuleManquant), numero);
  const uint32_t pere = base->XiRelationServicesNotation->GetServicePere(r->NumeroServiceNotation);
  if (pere != 0 && ModuleDuServicePourRessource(*base, pere, notation) == 0)
    return GenerationErreurStandard(LireChaine(VerificationsNotationZK_RS_ModuleManquantPere), numero);
  return nullptr;
}

TRef<IErreur> TVerificateurModuleDeRessource::Corriger(uint32_t numero, TOptionsVerificationArticle*) {
  TBaseXiZK& base = *GetBaseXiZK();
  const TypeRelationRessourceServiceNotation* r = base.XiRelationRessourceServiceNotation->Contenu(numero);
  if (!r) return nullptr;
  const uint32_t ressource = RessourceDeNotation(base, r->NumeroRessource);
  const uint32_t service = r->NumeroServiceNotation;
  const uint32_t pere = base.XiRelationServicesNotation->GetServicePere(service);
  TXiRelationServiceNotationModuleNotation& relations = *base.XiRelationServiceNotationModuleNotation;
  uint32_t module = ModuleDuServicePourRessource(base, service, ressource);
  if (module == 0) {
    const std::string libelle = LibelleMatiereDeService(base, service);
    module = base.XiModuleNotation->TrouverParLibelle(ressource, libelle);
    if (module == 0) module = CreerModule(base, libelle, ressource);
    if (module != 0 && relations.TrouverRelation(service, module) == 0)
      InsererRelationModule(base, service, module, pere);
  }
  if (module != 0 && pere != 0 && relations.TrouverRelation(pere, module) == 0)
    InsererRelationModule(base, pere, module, 0);
  return nullptr;
}

// ---- Service-module relations ----

TRef<IErreur> TVerificateurOrdreServiceNotation::Tester(TOptionsVerificationArticle*) {
  FNombreAffectationACorriger = FNombreOrdreACorriger = 0;
  FListeServices.clear();
  FListeRessources.clear();
  FListeNbrModules.clear();
  FListeModules.clear();
  FListeServicesPeres.clear();
  TBaseXiZK* base = dynamic_cast<TBaseXiZK*>(FBaseXi);
  if (!base) return nullptr;
  TXiRelationServiceNotationModuleNotation& relations = *base->XiRelationServiceNotationModuleNotation;
  TXiRelationServicesNotation& arbre = *base->XiRelationServicesNotation;
  std::set<uint32_t> ressources;
  for (uint32_t n : relations.Numeros())
    if (const TypeModuleNotation* m = base->XiModuleNotation->Contenu(relations.Contenu(n)->NumeroModuleNotation))
      ressources.insert(m->NumeroRessource);
  std::string affectation;
  for (uint32_t ressource : ressources) {
    // The services with children first, in the relations' order, then the others ascending.
    std::vector<uint32_t> peres, autres;
    for (uint32_t s : base->XiRelationRessourceServiceNotation->ListeServicesDeRessource(ressource)) {
      std::vector<uint32_t>& liste = arbre.ListeServicesFils(s).empty() ? autres : peres;
      if (std::find(liste.begin(), liste.end(), s) == liste.end()) liste.push_back(s);
    }
    std::sort(autres.begin(), autres.end());
    peres.insert(peres.end(), autres.begin(), autres.end());
    for (uint32_t s : peres) {
      uint32_t nombre = 0;
      for (uint32_t module : relations.ListeModulesDeService(s))
        if (const TypeModuleNotation* m = base->XiModuleNotation->Contenu(module); m && m->NumeroRessource == ressource)
          ++nombre;
      if (nombre == 1) continue;
      FListeServices.push_back(s);
      FListeRessources.push_back(ressource);
      FListeNbrModules.push_back(nombre);
      ++FNombreAffectationACorriger;
      affectation += Format(VerificationsNotationZK_RS_LigneAffectation, {s, ressource});
    }
    for (uint32_t module : base->XiModuleNotation->ChercherParNumeroRessource(ressource)) {
      // The orders of the module's relations, grouped by the parent of their service in the tree.
      std::map<uint32_t, std::set<uint32_t>> ordres;
      for (uint32_t n : relations.ChercherParNumeroModuleNotation(module))
        if (const auto* rel = relations.Contenu(n))
          ordres[arbre.GetServicePere(rel->NumeroServiceNotation)].insert(rel->Ordre);
      for (const auto& [pere, presents] : ordres) {
        const uint32_t nombre = NombreRelationsSousPere(*base, module, pere);
        for (uint32_t i = 0; i < nombre; ++i)
          if (!presents.count(i)) {
            FListeModules.push_back(module);
            FListeServicesPeres.push_back(pere);
            ++FNombreOrdreACorriger;
          }
      }
    }
  }
  std::string ordre;
  for (size_t i = 0; i < FListeModules.size(); ++i)
    ordre += Format(VerificationsNotationZK_RS_LigneOrdre, {FListeModules[i], FListeServicesPeres[i]});
  if (ordre.empty() && affectation.empty()) return nullptr;
  if (!ordre.empty()) ordre = LireChaine(VerificationsNotationZK_RS_EnteteOrdre) + ordre;
  if (!affectation.empty()) affectation = LireChaine(VerificationsNotationZK_RS_EnteteAffectation) + affectation;
  return CreerErreurVerification(ordre + "\r\n" + affectation);
}

TRef<IErreur> TVerificateurOrdreServiceNotation::Corriger(TOptionsVerificationArticle*) {
  TBaseXiZK& base = *dynamic_cast<TBaseXiZK*>(FBaseXi);
  TXiRelationServiceNotationModuleNotation& relations = *base.XiRelationServiceNotationModuleNotation;
  for (size_t i = 0; i < FListeServices.size(); ++i) {
    const uint32_t s = FListeServices[i], ressource = FListeRessources[i];
    const uint32_t pere = base.XiRelationServicesNotation->GetServicePere(s);
    if (FListeNbrModules[i] == 0) {
      const uint32_t module = pere != 0 ? ModuleDuServicePourRessource(base, pere, ressource)
                                        : CreerModule(base, LibelleMatiereDeService(base, s), ressource);
      if (module != 0) InsererRelationModule(base, s, module, pere);
      continue;
    }
    uint32_t garde = pere != 0 ? ModuleDuServicePourRessource(base, pere, ressource) : 0;
    for (uint32_t n : EnOrdreDeTable([&] { return relations.ChercherParNumeroServiceNotation(s); })) {
      const auto* rel = relations.Contenu(n);
      const TypeModuleNotation* m = rel ? base.XiModuleNotation->Contenu(rel->NumeroModuleNotation) : nullptr;
      if (!m || m->NumeroRessource != ressource) continue;
      if (garde == 0)
        garde = rel->NumeroModuleNotation;
      else if (rel->NumeroModuleNotation != garde)
        relations.Supprimer(n);
    }
  }
  std::string echecs;
  for (size_t i = 0; i < FListeModules.size(); ++i) {
    const uint32_t module = FListeModules[i], pere = FListeServicesPeres[i];
    uint32_t rang = 0, renumerotees = 0;
    for (uint32_t n : EnOrdreDeTable([&] { return relations.ChercherParNumeroModuleNotation(module); })) {
      const auto* rel = relations.Contenu(n);
      if (!rel || rel->NumeroServicePere != pere) continue;
      std::shared_ptr<void> copie = FAcces->Copie(n);
      static_cast<TypeRelationServiceNotationModuleNotation*>(copie.get())->Ordre = rang;
      std::ignore = ModificationArticle(n, copie.get());
      // A write the table refuses (an order still held by another relation) leaves the relation as it was.
      if (const auto* lu = relations.Contenu(n); lu && lu->Ordre == rang) ++renumerotees;
      ++rang;
    }
    if (NombreRelationsSousPere(base, module, pere) != renumerotees)
      echecs += Format(VerificationsNotationZK_RS_LigneOrdre, {module, pere});
  }
  if (echecs.empty()) return nullptr;
  return CreerErreurVerification(LireChaine(VerificationsNotationZK_RS_CorrectionEchouee) + echecs);
}

}  // namespace korvo
