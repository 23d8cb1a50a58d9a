#include "planning/requetes/RequetesNotation.h"

#include <algorithm>

#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"

namespace korvo {

namespace {

std::vector<uint32_t> Trier(std::vector<uint32_t> ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

bool Contient(const std::vector<uint32_t>& ANumeros, uint32_t ANumero) {
  return std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

// Two date ranges meet, bounds included.
bool SeChevauchent(TDateTime ADebutA, TDateTime AFinA, TDateTime ADebutB, TDateTime AFinB) {
  return ADebutA <= AFinB && ADebutB <= AFinA;
}

}  // namespace

uint32_t TRequetesNotation::ModuleNotationDeRessource(uint32_t ARessource, uint32_t AService) const {
  if (!XiServiceNotation->Contenu(AService)) return 0;
  const uint32_t pere = XiRelationServicesNotation->GetServicePere(AService);
  const uint32_t mere = RequetesRessources->RessourceMere(ARessource);
  uint32_t trouve = 0;
  for (const uint32_t module : XiRelationServiceNotationModuleNotation->ListeModulesDeService(pere ? pere : AService)) {
    const TypeModuleNotation* m = XiModuleNotation->Contenu(module);
    if (m && m->NumeroRessource == mere) trouve = module;
  }
  return trouve;
}

std::vector<uint32_t> TRequetesNotation::RessourcesMeresDeService(uint32_t AService) const {
  std::vector<uint32_t> meres;
  for (const uint32_t r : XiRelationRessourceServiceNotation->EnsembleRessourcesDeServiceParGenres(
           AService, GenresRessource({Groupe, TypeGenreRessource::Classe, TD, Option})))
    if (const uint32_t mere = RequetesRessources->RessourceMere(r)) meres.push_back(mere);
  return Trier(std::move(meres));
}

std::vector<uint32_t> TRequetesNotation::ModulesNotationParOrdre(uint32_t ARessource) const {
  TypeModuleNotation cle;
  cle.NumeroRessource = ARessource;
  return XiModuleNotation->IndexRessourceOrdre->ChercherNumeros(cle, 1).Items();
}

uint32_t TRequetesNotation::DernierRangSousServices(uint32_t AModule, uint32_t AServicePere) const {
  const size_t nombre = XiRelationServiceNotationModuleNotation->ListeSousServices(AModule, AServicePere).size();
  return nombre == 0 ? 0 : static_cast<uint32_t>(nombre - 1);
}

std::vector<uint32_t> TRequetesNotation::DevoirsDeService(uint32_t AService) const {
  std::vector<uint32_t> devoirs = XiDevoir->ChercherNumeros(AService);
  for (const uint32_t fils : XiRelationServicesNotation->ListeServicesFils(AService))
    for (const uint32_t d : XiDevoir->ChercherNumeros(fils)) devoirs.push_back(d);
  devoirs = Trier(std::move(devoirs));
  std::stable_sort(devoirs.begin(), devoirs.end(),
                   [this](uint32_t A, uint32_t B) { return XiDevoir->GetDateDevoir(A) < XiDevoir->GetDateDevoir(B); });
  return devoirs;
}

bool TRequetesNotation::DevoirConcerne(uint32_t ADevoir, uint32_t ACalendrier, uint32_t ARessourceMere,
                                       uint32_t APeriode) const {
  if (!XiDevoir->Contenu(ADevoir)) return false;
  if (APeriode == 0 && ACalendrier == 0) return true;
  const auto concerneDans = [&](uint32_t APeriodeNotation) {
    for (const uint32_t r :
         XiRelationDevoirRessourcePeriodeNotation->EnsembleRessourcesDeDevoirPourPeriode(APeriodeNotation, ADevoir))
      if (ARessourceMere == 0 || RequetesRessources->RessourceMere(r) == ARessourceMere) return true;
    return false;
  };
  if (APeriode != 0) return concerneDans(APeriode);
  for (const uint32_t periode : XiPeriodeNotation->ChercherParNumeroCalendrierNotation(ACalendrier))
    if (concerneDans(periode)) return true;
  return false;
}

std::vector<uint32_t> TRequetesNotation::DevoirsConcernes(uint32_t AService, uint32_t ACalendrier,
                                                          uint32_t ARessourceMere, uint32_t APeriode) const {
  std::vector<uint32_t> devoirs;
  for (const uint32_t d : DevoirsDeService(AService))
    if (DevoirConcerne(d, ACalendrier, ARessourceMere, APeriode)) devoirs.push_back(d);
  return Trier(std::move(devoirs));
}

bool TRequetesNotation::PeriodeNonClotureePourService(uint32_t AService, uint32_t APeriode) const {
  if (APeriode == 0) return true;
  for (const uint32_t r : XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService))
    if (XiRelationRessourcePeriodeNotation->EstCloture(APeriode, RequetesRessources->RessourceMere(r))) return false;
  return true;
}

std::vector<bool> TRequetesNotation::PeriodesNonClotureesPourService(uint32_t AService,
                                                                     const std::vector<uint32_t>& APeriodes) const {
  std::vector<bool> ouvertes(APeriodes.size(), true);
  if (std::all_of(APeriodes.begin(), APeriodes.end(), [](uint32_t p) { return p == 0; })) return ouvertes;
  std::vector<uint32_t> meres;
  for (const uint32_t r : XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService))
    meres.push_back(RequetesRessources->RessourceMere(r));
  meres = Trier(std::move(meres));
  for (size_t i = 0; i < APeriodes.size(); ++i) {
    const uint32_t periode = APeriodes[i];
    ouvertes[i] = periode == 0 || std::none_of(meres.begin(), meres.end(), [&](uint32_t m) {
                    return XiRelationRessourcePeriodeNotation->EstCloture(periode, m);
                  });
  }
  return ouvertes;
}

bool TRequetesNotation::RessourceDansService(uint32_t AService, uint32_t ARessource) const {
  for (const uint32_t r : XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService)) {
    const TypeRessource* ressource = XiRessource->Contenu(r);
    if (!ressource) continue;
    switch (ressource->Genre) {
      case TypeGenreRessource::Classe:
      case TD:
      case Option:
        if (RequetesRessources->RessourceMere(r) == ARessource) return true;
        break;
      case Groupe:
        for (const uint32_t c : RequetesRessources->ListeComposantesDeGroupe(r))
          if (RequetesRessources->RessourceMere(c) == ARessource) return true;
        break;
      default:
        break;
    }
  }
  return false;
}

bool TRequetesNotation::AucunePeriodeActiveCloturee(uint32_t AService) const {
  const std::vector<uint32_t> ressources = XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService);
  for (const uint32_t periode : XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(AService)) {
    if (!XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(periode, AService)) continue;
    for (const uint32_t r : ressources)
      if (XiRelationRessourcePeriodeNotation->EstCloture(periode, RequetesRessources->RessourceMere(r))) return false;
  }
  return true;
}

bool TRequetesNotation::NotesDansPeriodeCloturee(uint32_t AService) const {
  const std::vector<uint32_t> ressources = XiRelationRessourceServiceNotation->ListeRessourcesDeService(AService);
  const std::vector<uint32_t> devoirs = DevoirsDeService(AService);
  for (const uint32_t periode : XiRelationPeriodeNotationServiceNotation->ListePeriodesDeService(AService)) {
    if (!XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(periode, AService)) continue;
    for (const uint32_t r : ressources) {
      if (!XiRelationRessourcePeriodeNotation->EstCloture(periode, RequetesRessources->RessourceMere(r))) continue;
      for (const uint32_t d : devoirs)
        if (XiRelationDevoirRessourcePeriodeNotation->TrouverRelation(d, r, periode) != 0) return true;
    }
  }
  return false;
}

bool TRequetesNotation::DevoirDansPeriodeCloturee(uint32_t ADevoir) const {
  const TypeDevoir* devoir = XiDevoir->Contenu(ADevoir);
  if (!devoir) return false;
  for (const uint32_t r : XiRelationRessourceServiceNotation->ListeRessourcesDeService(devoir->NumeroServiceNotation))
    for (const uint32_t periode :
         XiRelationDevoirRessourcePeriodeNotation->EnsemblePeriodesDeDevoirPourRessource(r, ADevoir))
      if (XiRelationRessourcePeriodeNotation->EstCloture(periode, RequetesRessources->RessourceMere(r))) return true;
  return false;
}

bool TRequetesNotation::EleveConcerneParDevoir(uint32_t AEleve, uint32_t ADevoir) const {
  const TypeDevoir* devoir = XiDevoir->Contenu(ADevoir);
  if (!devoir) return false;
  for (const uint32_t r : XiRelationRessourceServiceNotation->ListeRessourcesDeService(devoir->NumeroServiceNotation))
    if (RequetesEleves->EleveDansRessourceALaDate(AEleve, r, devoir->DateDevoir)) return true;
  return false;
}

bool TRequetesNotation::EstProfesseurDeService(uint32_t AService, uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (!r || r->Genre != Professeur) return false;
  return Contient(
      XiRelationRessourceServiceNotation->EnsembleRessourcesDeServiceParGenres(AService, GenresRessource({Professeur})),
      ARessource);
}

bool TRequetesNotation::AppreciationParService(uint32_t AService) const {
  if (!XiServiceNotation->Contenu(AService)) return false;
  const uint32_t pere = XiRelationServicesNotation->GetServicePere(AService);
  if (pere == 0) return true;
  const TypeServiceNotation* servicePere = XiServiceNotation->Contenu(pere);
  return servicePere && servicePere->OptionsBulletin.AppreciationParSousService;
}

bool TRequetesNotation::EstServiceFils(uint32_t AService) const {
  return XiRelationServicesNotation->TrouverParNumeroFils(AService) != 0;
}

bool TRequetesNotation::EstServicePere(uint32_t AService) const {
  return !XiRelationServicesNotation->ListeServicesFils(AService).empty();
}

bool TRequetesNotation::DatesRessourceSansChevauchement(uint32_t APeriode, uint32_t ARessource, TDateTime ADebut,
                                                        TDateTime AFin) const {
  TypePeriodeNotation periode;
  XiPeriodeNotation->LireArticleExistant(APeriode, periode);
  if (periode.NumeroCalendrierNotation == 0) return true;
  const TDateTime debut = ADebut == TDateTime() ? periode.DateDebut : ADebut;
  const TDateTime fin = AFin == TDateTime() ? periode.DateFin : AFin;
  if (debut > fin) return false;
  for (const uint32_t autre :
       XiPeriodeNotation->ChercherParNumeroCalendrierNotation(periode.NumeroCalendrierNotation)) {
    if (autre == APeriode) continue;
    const TypePeriodeNotation* p = XiPeriodeNotation->Contenu(autre);
    const uint32_t numero = XiRelationRessourcePeriodeNotation->TrouverRelation(ARessource, autre);
    const TypeRelationRessourcePeriodeNotation* relation =
        numero ? XiRelationRessourcePeriodeNotation->Contenu(numero) : nullptr;
    if (!p || !relation) continue;
    const TDateTime debutAutre = relation->DateDebut == TDateTime() ? p->DateDebut : relation->DateDebut;
    const TDateTime finAutre = relation->DateFin == TDateTime() ? p->DateFin : relation->DateFin;
    if (SeChevauchent(debut, fin, debutAutre, finAutre)) return false;
  }
  return true;
}

bool TRequetesNotation::ComparerPeriodeNotation(uint32_t APeriode, TDateTime AFin, TDateTime ADebut) const {
  const TypePeriodeNotation* periode = XiPeriodeNotation->Contenu(APeriode);
  if (!periode || periode->NumeroCalendrierNotation == 0) return true;
  if (ADebut > AFin) return false;
  for (const uint32_t autre :
       XiPeriodeNotation->ChercherParNumeroCalendrierNotation(periode->NumeroCalendrierNotation)) {
    if (autre == APeriode) continue;
    const TypePeriodeNotation* p = XiPeriodeNotation->Contenu(autre);
    if (p && SeChevauchent(ADebut, AFin, p->DateDebut, p->DateFin)) return false;
  }
  return true;
}

bool TRequetesNotation::ComparerPeriodeNotationRessource(uint32_t APeriode, uint32_t ARessource, TDateTime AFin,
                                                         TDateTime ADebut) const {
  TypePeriodeNotation periode;
  XiPeriodeNotation->LireArticleExistant(APeriode, periode);
  const TDateTime debut = ADebut == TDateTime() ? periode.DateDebut : ADebut;
  const TDateTime fin = AFin == TDateTime() ? periode.DateFin : AFin;
  if (debut > fin) return false;
  return DatesRessourceSansChevauchement(APeriode, ARessource, ADebut, AFin);
}

}  // namespace korvo
