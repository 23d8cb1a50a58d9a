#include "planning/requetes/RequetesAnnulationCours.h"

#include <algorithm>

#include "planning/requetes/RequetesCommun.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/Calendrier.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

namespace {

TypeAnnulationsEtDomaines& Trier(TypeAnnulationsEtDomaines& APaires) {
  std::sort(APaires.begin(), APaires.end());
  APaires.erase(std::unique(APaires.begin(), APaires.end()), APaires.end());
  return APaires;
}

// Unites the weeks into the cancellation's pair.
void Unir(TypeAnnulationsEtDomaines& APaires, uint32_t AAnnulation, const TypeDomaine& ADomaine) {
  for (TypeCardinalDomaine& paire : APaires)
    if (paire.Numero == AAnnulation) {
      paire.Domaine.AjouterDomaine(ADomaine);
      return;
    }
  APaires.push_back({AAnnulation, ADomaine});
}

}  // namespace

std::vector<uint32_t> TRequetesAnnulationCours::ListeRessourcesDAnnulation(uint32_t AAnnulation,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeListeGenreRessource AMasque) const {
  std::vector<uint32_t> resultat;
  for (const uint32_t n : XiRelationAnnulationCoursRessource->ChercherNumeros(AAnnulation)) {
    const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
    if (!relation || (relation->DomaineRelation * ADomaine).EstVide()) continue;
    const TypeRessource* ressource = XiRessource->Contenu(relation->NumeroRessource);
    if (ressource && GenreDansMasque(ressource->Genre, AMasque)) resultat.push_back(relation->NumeroRessource);
  }
  return resultat;
}

std::vector<TypeRessourceExDomaine> TRequetesAnnulationCours::ListeRessourcesExDomainesDAnnulation(
    uint32_t AAnnulation, const TypeDomaine& ADomaine, TypeListeGenreRessource AMasque) const {
  std::vector<TypeRessourceExDomaine> resultat;
  for (const uint32_t n : XiRelationAnnulationCoursRessource->ChercherNumeros(AAnnulation)) {
    const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
    if (!relation) continue;
    const TypeDomaine semaines = relation->DomaineRelation * ADomaine;
    const TypeRessource* ressource = XiRessource->Contenu(relation->NumeroRessource);
    if (semaines.EstVide() || !ressource || !GenreDansMasque(ressource->Genre, AMasque)) continue;
    TypeRessourceExDomaine paire;
    paire.Init(XiRessource->GetRessourceEx(relation->NumeroRessource), semaines);
    resultat.push_back(paire);
  }
  return resultat;
}

std::vector<TypeRessourceEx> TRequetesAnnulationCours::RessourcesExDAnnulation(uint32_t AAnnulation,
                                                                               const TypeDomaine& ADomaine,
                                                                               TypeListeGenreRessource AMasque) const {
  std::vector<TypeRessourceEx> resultat;
  for (const TypeRessourceExDomaine& paire : ListeRessourcesExDomainesDAnnulation(AAnnulation, ADomaine, AMasque))
    resultat.push_back(paire.RessourceEx);
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

bool TRequetesAnnulationCours::EstAnnulationPlacee(int32_t APlace) const {
  return APlace != ParametresTemps->GetPlacesParSemaine();
}

TypeDomaine TRequetesAnnulationCours::DomaineAnnulationPourEleve(uint32_t AEleve, uint32_t ARessource,
                                                                 uint32_t AAnnulation) const {
  const TypeAnnulationCours* annulation = XiAnnulationCours->Contenu(AAnnulation);
  const std::vector<uint32_t> relations =
      XiRelationAnnulationCoursRessource->ChercherParAnnulationEtRessource(AAnnulation, ARessource);
  const TypeRelationAnnulationCoursRessource* relation =
      relations.empty() ? nullptr : XiRelationAnnulationCoursRessource->Contenu(relations.front());
  if (!annulation || !relation) return {};
  const TypeDomaine semaines = annulation->DomaineAnnulation * relation->DomaineRelation;
  if (!EstAnnulationPlacee(annulation->Place))
    return RequetesEleves->DomainePresenceEleve(AEleve, ARessource) * semaines;
  TypeDomaine resultat;
  const int32_t jour = RequetesParametresTemps->PlaceDansLaGrilleEnJourZK(annulation->Place);
  for (int32_t semaine : semaines.ToDynArray()) {
    const TDateTime date = TJourZK::DateDuJourZKEtDeLaSemaineNumero(ParametresTemps->GetPremiereDate(), jour, semaine);
    if (RequetesEleves->EleveDansRessourceALaDate(AEleve, ARessource, date)) resultat.AjouterSemaine(semaine);
  }
  return resultat;
}

bool TRequetesAnnulationCours::AnnulationDansPeriode(uint32_t AAnnulation, const TypeDomaine& ADomaine,
                                                     TDateTime ADebut, TDateTime AFin) const {
  const TypeAnnulationCours* annulation = XiAnnulationCours->Contenu(AAnnulation);
  if (!annulation) return false;
  TypeDomaine semaines = annulation->DomaineAnnulation;
  if (EstAnnulationPlacee(annulation->Place)) {
    const int32_t jour = RequetesParametresTemps->PlaceDansLaGrilleEnJourZK(annulation->Place) - 1;
    int32_t semaine = 0, decalage = 0;
    TMethodesCalendrier::DateEnSemaineEtJour(ADebut, ParametresTemps->GetPremiereDate(), semaine, decalage);
    // Before the first date, or after the last one, in the same week.
    if (semaines.Contient(semaine) && jour < decalage) semaines.EnleverSemaine(semaine);
    TMethodesCalendrier::DateEnSemaineEtJour(AFin, ParametresTemps->GetPremiereDate(), semaine, decalage);
    if (semaines.Contient(semaine) && decalage < jour) semaines.EnleverSemaine(semaine);
  }
  return !semaines.EstDisjoint(ADomaine);
}

TypeAnnulationsEtDomaines TRequetesAnnulationCours::AnnulationsDeEleve(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                                       TDateTime ADebut, TDateTime AFin) const {
  TypeAnnulationsEtDomaines resultat;
  for (uint32_t ressource : RequetesEleves->RessourcesDeEleve(AEleve, MasqueClassesEtParties, TDateTime()))
    for (uint32_t n : XiRelationAnnulationCoursRessource->ChercherParNumeroRessource(ressource)) {
      const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
      if (!relation || !AnnulationDansPeriode(relation->NumeroAnnulationCours, ADomaine, ADebut, AFin)) continue;
      const TypeDomaine semaines = DomaineAnnulationPourEleve(AEleve, ressource, relation->NumeroAnnulationCours) *
                                   relation->DomaineRelation * ADomaine;
      if (!semaines.EstVide()) resultat.push_back({relation->NumeroAnnulationCours, semaines});
    }
  return Trier(resultat);
}

TypeAnnulationsEtDomaines TRequetesAnnulationCours::AnnulationsDeRessource(uint32_t ARessource,
                                                                           const TypeDomaine& ADomaine,
                                                                           TDateTime ADebut, TDateTime AFin) const {
  TypeAnnulationsEtDomaines resultat;
  for (uint32_t n : XiRelationAnnulationCoursRessource->ChercherParNumeroRessource(ARessource)) {
    const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
    if (!relation) continue;
    const TypeDomaine semaines = relation->DomaineRelation * ADomaine;
    if (!semaines.EstVide() && AnnulationDansPeriode(relation->NumeroAnnulationCours, ADomaine, ADebut, AFin))
      Unir(resultat, relation->NumeroAnnulationCours, semaines);
  }
  return Trier(resultat);
}

TypeAnnulationsEtDomaines TRequetesAnnulationCours::AnnulationsDeRessources(std::span<const uint32_t> ARessources,
                                                                            const TypeDomaine& ADomaine) const {
  TypeAnnulationsEtDomaines resultat;
  for (uint32_t ressource : ARessources)
    for (uint32_t n : XiRelationAnnulationCoursRessource->ChercherParNumeroRessource(ressource)) {
      const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
      const TypeDomaine semaines = relation ? relation->DomaineRelation * ADomaine : TypeDomaine();
      if (!semaines.EstVide()) resultat.push_back({relation->NumeroAnnulationCours, semaines});
    }
  return Trier(resultat);
}

TIntervalDatetimeDynArray TRequetesAnnulationCours::DatesDAnnulationPourRessource(uint32_t AAnnulation,
                                                                                  uint32_t ARessource) const {
  TIntervalDatetimeDynArray resultat;
  const TypeAnnulationCours* annulation = XiAnnulationCours->Contenu(AAnnulation);
  // An unplaced cancellation has no day, hence no date.
  if (!annulation || !EstAnnulationPlacee(annulation->Place)) return resultat;
  const int32_t jour = RequetesParametresTemps->PlaceDansLaGrilleEnJourZK(annulation->Place);
  for (uint32_t n : XiRelationAnnulationCoursRessource->ChercherParAnnulationEtRessource(AAnnulation, ARessource)) {
    const TypeRelationAnnulationCoursRessource* relation = XiRelationAnnulationCoursRessource->Contenu(n);
    if (!relation) return {};
    for (int32_t semaine : (relation->DomaineRelation * annulation->DomaineAnnulation).ToDynArray()) {
      const TDateTime date =
          TJourZK::DateDuJourZKEtDeLaSemaineNumero(ParametresTemps->GetPremiereDate(), jour, semaine);
      if (std::none_of(resultat.begin(), resultat.end(),
                       [&](const TypeIntervalDateTime& i) { return i.DateDebut == date; }))
        resultat.push_back(TypeIntervalDateTime::Creer(date, date));
    }
  }
  return resultat;
}

bool TRequetesAnnulationCours::AnnulationDateDansIntervalles(uint32_t AAnnulation, uint32_t ARessource,
                                                             const TIntervalDatetimeDynArray& AIntervalles) const {
  return !IntersecterIntervallesDateTime(DatesDAnnulationPourRessource(AAnnulation, ARessource), AIntervalles).empty();
}

}  // namespace korvo
