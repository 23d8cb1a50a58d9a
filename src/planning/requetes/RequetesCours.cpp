#include "planning/requetes/RequetesCours.h"

#include <algorithm>

#include "planning/requetes/RequetesParametresTemps.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DisponibiliteCours.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

namespace {

bool AvecCompactabilite(const TypeCours& ACours, TypeGenreCompactabilite AGenre) {
  return (ACours.Compactabilite >> AGenre) & 1u;
}

}  // namespace

// Calls AFaire(relation record, weeks within ADomaine) for each relation of the course in index order whose weeks
// meet ADomaine and whose genre is in AMasque.
template <class F>
void TRequetesCours::PourRelationsDeCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeListeGenreRessource AMasque,
                                          F&& AFaire) const {
  if (ADomaine.EstVide()) return;
  TypeRelationCours cle;
  cle.NumeroCours = ACours;
  for (const auto* a : XiRelationCours->IndexCoursGenreRessource->ArticlesDeCle(cle, 1)) {
    const TypeRelationCours& r = a->Contenu;
    const TypeDomaine semaines = r.DomaineRelation * ADomaine;
    if (!semaines.EstVide() && GenreDansMasque(r.Genre, AMasque)) AFaire(r, semaines);
  }
}

std::vector<TypeRessourceExDomaine> TRequetesCours::ListeRessourcesExDomainesDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeListeGenreRessource AMasque) const {
  std::vector<TypeRessourceExDomaine> resultat;
  PourRelationsDeCours(ACours, ADomaine, AMasque, [&](const TypeRelationCours& r, const TypeDomaine& semaines) {
    TypeRessourceExDomaine paire;
    paire.Init(XiRessource->GetRessourceEx(r.NumeroRessource), semaines);
    resultat.push_back(paire);
  });
  return resultat;
}

std::vector<TypeRessourceExDomaine> TRequetesCours::EnsembleRessourcesExDomainesDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine, TypeListeGenreRessource AMasque) const {
  std::vector<TypeRessourceExDomaine> resultat = ListeRessourcesExDomainesDeCours(ACours, ADomaine, AMasque);
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

std::vector<TypeRessourceEx> TRequetesCours::RessourcesExDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                 TypeListeGenreRessource AMasque) const {
  std::vector<TypeRessourceEx> resultat;
  for (const TypeRessourceExDomaine& p : ListeRessourcesExDomainesDeCours(ACours, ADomaine, AMasque))
    resultat.push_back(p.RessourceEx);
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

std::vector<uint32_t> TRequetesCours::ListeRessourcesDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                       TypeListeGenreRessource AMasque) const {
  std::vector<uint32_t> resultat;
  PourRelationsDeCours(ACours, ADomaine, AMasque, [&](const TypeRelationCours& r, const TypeDomaine&) {
    // The number of the resource as GetRessourceEx gives it: 0 for a resource that no longer exists.
    resultat.push_back(XiRessource->Contenu(r.NumeroRessource) ? r.NumeroRessource : 0);
  });
  return resultat;
}

std::vector<uint32_t> TRequetesCours::RessourcesDeCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                  TypeListeGenreRessource AMasque) const {
  std::vector<uint32_t> resultat = ListeRessourcesDeCoursSurDomaine(ACours, ADomaine, AMasque);
  EnEnsemble(resultat);
  if (!resultat.empty() && resultat.front() == 0) resultat.erase(resultat.begin());  // a resource that is gone
  return resultat;
}

std::vector<std::vector<uint32_t>> TRequetesCours::RessourcesDeCoursSurDomaineParMasques(
    uint32_t ACours, const TypeDomaine& ADomaine, std::initializer_list<TypeListeGenreRessource> AMasques) const {
  std::vector<std::vector<uint32_t>> resultat(AMasques.size());
  TypeListeGenreRessource tous = 0;
  for (TypeListeGenreRessource m : AMasques) tous |= m;
  PourRelationsDeCours(ACours, ADomaine, tous, [&](const TypeRelationCours& r, const TypeDomaine&) {
    const uint32_t ressource = XiRessource->Contenu(r.NumeroRessource) ? r.NumeroRessource : 0;
    size_t i = 0;
    for (TypeListeGenreRessource m : AMasques) {
      if (GenreDansMasque(r.Genre, m)) resultat[i].push_back(ressource);
      ++i;
    }
  });
  for (std::vector<uint32_t>& ensemble : resultat) {
    EnEnsemble(ensemble);
    if (!ensemble.empty() && ensemble.front() == 0) ensemble.erase(ensemble.begin());  // a resource that is gone
  }
  return resultat;
}

std::vector<uint32_t> TRequetesCours::RessourcesDeCours(uint32_t ACours) const {
  return RessourcesDeCoursSurDomaine(ACours, DomaineAnneeComplete, MasqueTousGenres);
}

std::vector<uint32_t> TRequetesCours::RessourcesDeCoursDansSonDomaine(uint32_t ACours, TypeListeGenreRessource AMasque,
                                                                      const TypeDomaine& ADomaine) const {
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return {};
  return RessourcesDeCoursSurDomaine(ACours, cours->CoursMobile ? ADomaine : ADomaine * cours->DomaineCours, AMasque);
}

std::vector<uint32_t> TRequetesCours::PublicDeCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    bool AAvecGroupes) const {
  const TypeCours* cours = XiCours->Contenu(ACours);
  if (!cours) return {};
  const TypeDomaine semaines = ADomaine * cours->DomainePotentiel;
  std::vector<uint32_t> public_ =
      RessourcesDeCoursDansSonDomaine(ACours, AAvecGroupes ? MasquePublic : MasqueClassesEtParties, semaines);
  const std::vector<uint32_t> copie = public_;
  for (uint32_t r : copie) {
    const TypeRessource* ressource = XiRessource->Contenu(r);
    if (!ressource || ressource->Genre != Groupe) continue;
    for (uint32_t composante : RequetesRessources->ListeComposantesDeGroupe(r))
      if (auto p = std::lower_bound(public_.begin(), public_.end(), composante); p != public_.end() && *p == composante)
        public_.erase(p);
  }
  return public_;
}

std::vector<uint32_t> TRequetesCours::ProfesseursDesCoursDeRessource(uint32_t ARessource,
                                                                     const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> resultat;
  for (const TypeCardinalDomaine& p : ListeCoursEtDomainesDeRessource(ARessource, MasqueTousEtats, false))
    for (uint32_t professeur : RessourcesDeCoursSurDomaine(p.Numero, p.Domaine * ADomaine, MasqueProfesseurs))
      resultat.push_back(professeur);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesCours::CoursDeRessource(uint32_t ARessource) const {
  std::vector<uint32_t> resultat;
  TypeRelationCours cle;
  cle.NumeroRessource = ARessource;
  for (const auto* a : XiRelationCours->IndexRessourceCours->ArticlesDeCle(cle, 1))
    resultat.push_back(a->Contenu.NumeroCours);
  return EnEnsemble(resultat);
}

TypeListeCardinalDomaine TRequetesCours::ListeCoursEtDomainesDeRessource(uint32_t ARessource,
                                                                         TypeMasqueEtatsCours AMasqueEtats,
                                                                         bool AEnListe) const {
  std::vector<TypeCardinalDomaine> paires;
  TypeRelationCours cle;
  cle.NumeroRessource = ARessource;
  for (const auto* a : XiRelationCours->IndexRessourceCours->ArticlesDeCle(cle, 1)) {
    const TypeCours* cours = XiCours->Contenu(a->Contenu.NumeroCours);
    if (!cours || !EtatDansMasque(cours->Etat, AMasqueEtats)) continue;
    const TypeDomaine semaines =
        EtatPlace(cours->Etat) ? a->Contenu.DomaineRelation * cours->DomaineCours : a->Contenu.DomaineRelation;
    if (!semaines.EstVide()) paires.push_back({a->Contenu.NumeroCours, semaines});
  }
  if (!AEnListe) {
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
  }
  TypeListeCardinalDomaine resultat;
  resultat.SetItems(paires);
  return resultat;
}

bool TRequetesCours::RessourceOccupeeSurPlaces(uint32_t ARessource, const TypeDomaine& ADomaine, int32_t APlaceMin,
                                               int32_t APlaceMax, uint32_t ACoursExclu) const {
  for (uint32_t relation : XiRelationCours->RelationsDeRessourceSurDomaine(ARessource, ADomaine)) {
    const TypeCours* c = XiCours->Contenu(XiRelationCours->Contenu(relation)->NumeroCours);
    if (!c || XiRelationCours->Contenu(relation)->NumeroCours == ACoursExclu ||
        c->ParenteCours == TypeParenteCours::CoursPere || !EtatPlace(c->Etat))
      continue;
    if (c->DomaineCours.EstDisjoint(ADomaine)) continue;
    if (std::max(c->Place, APlaceMin) <= std::min(c->Place + c->Duree - 1, APlaceMax)) return true;
  }
  return false;
}

uint32_t TRequetesCours::CoursPere(uint32_t ACours) const {
  TypeCours cours;
  XiCours->LireArticleExistant(ACours, cours);
  if (cours.ParenteCours != CoursFils) return ACours;
  return XiRelationParenteCours->GetCoursPere(ACours);
}

std::vector<uint32_t> TRequetesCours::ListeCoursFils(uint32_t ACours) const {
  std::vector<uint32_t> fils = XiRelationParenteCours->ListeCoursFils(ACours);
  return EnEnsemble(fils);
}

int32_t TRequetesCours::NombreCoursFils(uint32_t ACours) const {
  return static_cast<int32_t>(ListeCoursFils(ACours).size());
}

std::vector<uint32_t> TRequetesCours::CoursFreres(uint32_t ACours) const {
  if (!XiCours->Contenu(ACours)) return {};
  const uint32_t pere = CoursPere(ACours);
  if (pere == 0) return {};
  std::vector<uint32_t> freres = ListeCoursFils(pere);
  freres.erase(std::remove(freres.begin(), freres.end(), ACours), freres.end());
  return freres;
}

std::vector<uint32_t> TRequetesCours::CoursFilsSurDomaine(uint32_t ACours, TypeMasqueEtatsCours AMasqueEtats,
                                                          const TypeDomaine& ADomaine) const {
  std::vector<uint32_t> resultat;
  for (uint32_t fils : ListeCoursFils(ACours))
    if (const TypeCours* c = XiCours->Contenu(fils);
        c && EtatDansMasque(c->Etat, AMasqueEtats) && !c->DomainePotentiel.EstDisjoint(ADomaine))
      resultat.push_back(fils);
  return resultat;
}

std::vector<uint32_t> TRequetesCours::SelectionnerCoursParParente(std::span<const uint32_t> ACours, int32_t ANombre,
                                                                  int32_t AAvecFils, uint8_t AFiltre) const {
  std::vector<uint32_t> resultat;
  const size_t n = std::min(ACours.size(), static_cast<size_t>(std::max(ANombre + 1, 0)));
  for (size_t i = 0; i < n; ++i) {
    const TypeCours* c = XiCours->Contenu(ACours[i]);
    if (!c) continue;
    switch (c->ParenteCours) {
      case CoursFils:
        if (AFiltre & 2) resultat.push_back(ACours[i]);
        break;
      case CoursSimple:
        if (AFiltre & 4) resultat.push_back(ACours[i]);
        break;
      case TypeParenteCours::CoursPere:
        if (AFiltre & 1) resultat.push_back(ACours[i]);
        if (AAvecFils == 1)
          for (uint32_t fils : ListeCoursFils(ACours[i])) resultat.push_back(fils);
        break;
    }
  }
  return EnEnsemble(resultat);
}

template <class F>
bool TRequetesCours::FilsCommeLePere(uint32_t APere, F&& AValeur) const {
  const TypeCours* pere = XiCours->Contenu(APere);
  if (!pere) return true;
  for (uint32_t fils : ListeCoursFils(APere))
    if (const TypeCours* c = XiCours->Contenu(fils); c && AValeur(*c) != AValeur(*pere)) return false;
  return true;
}

bool TRequetesCours::FilsMemeDuree(uint32_t ACours) const {
  const TypeCours* c = XiCours->Contenu(ACours);
  if (!c || c->ParenteCours == CoursSimple || !AvecCompactabilite(*c, NonEvaluable)) return true;
  return FilsCommeLePere(CoursPere(ACours), [](const TypeCours& x) { return x.Duree; });
}

bool TRequetesCours::FilsMemeTypologie(uint32_t ACours) const {
  TypeCours c;
  XiCours->LireArticleExistant(ACours, c);
  if (c.ParenteCours == CoursSimple || !AvecCompactabilite(c, NonCompactable)) return true;
  return FilsCommeLePere(CoursPere(ACours), [](const TypeCours& x) { return x.NumeroTypologie; });
}

bool TRequetesCours::FilsMemePlace(uint32_t ACours) const {
  TypeCours c;
  XiCours->LireArticleExistant(ACours, c);
  return FilsCommeLePere(CoursPere(ACours), [](const TypeCours& x) { return x.Place; });
}

bool TRequetesCours::FilsMemeMatiere(uint32_t ACours) const {
  const TypeCours* c = XiCours->Contenu(ACours);
  if (!c || !AvecCompactabilite(*c, NonEvaluable) || c->ParenteCours == CoursSimple) return true;
  return FilsCommeLePere(CoursPere(ACours), [](const TypeCours& x) { return x.NumeroMatiere; });
}

std::vector<uint32_t> TRequetesCours::DisponibilitesDeCours(uint32_t ACours) const {
  const TypeCours* c = XiCours->Contenu(ACours);
  if (!c) return {};
  const uint32_t cours = c->ParenteCours == CoursFils ? XiRelationParenteCours->GetCoursPere(ACours) : ACours;
  return XiDisponibiliteCours->ChercherParNumeroCours(cours);
}

TIntervalDatetimeDynArray TRequetesCours::DatesDeCoursPourRessource(uint32_t ACours, uint32_t ARessource) const {
  TIntervalDatetimeDynArray resultat;
  const TypeCours* c = XiCours->Contenu(ACours);
  if (!c) return resultat;
  TypeRelationCours cle;
  cle.NumeroRessource = ARessource;
  cle.NumeroCours = ACours;
  const auto relations = XiRelationCours->IndexRessourceCours->ArticlesDeCle(cle, 2);
  if (relations.empty() || !EtatPlace(c->Etat) || c->ParenteCours == TypeParenteCours::CoursPere) return {};
  const int32_t jour = RequetesParametresTemps->PlaceDansLaGrilleEnJourZK(c->Place);
  for (const auto* a : relations) {
    const TypeDomaine semaines = a->Contenu.DomaineRelation * c->DomaineCours;
    for (int32_t semaine : semaines.ToDynArray()) {
      const TDateTime date =
          TJourZK::DateDuJourZKEtDeLaSemaineNumero(ParametresTemps->GetPremiereDate(), jour, semaine);
      if (std::none_of(resultat.begin(), resultat.end(),
                       [&](const TypeIntervalDateTime& i) { return i.DateDebut == date; }))
        resultat.push_back(TypeIntervalDateTime::Creer(date, date));
    }
  }
  return resultat;
}

TIntervalDatetimeDynArray TRequetesCours::DatesDeCoursPourRessourceSurDomaine(uint32_t ACours, uint32_t ARessource,
                                                                              const TypeDomaine& ADomaine) const {
  return IntersecterIntervallesDateTime(
      DatesDeCoursPourRessource(ACours, ARessource),
      TMethodesDomaineZK::DomaineEnIntervallesDeDates(ParametresTemps->GetPremiereDate(), ADomaine));
}

bool TRequetesCours::CoursDateDansIntervalles(uint32_t ACours, uint32_t ARessource,
                                              const TIntervalDatetimeDynArray& AIntervalles) const {
  return !IntersecterIntervallesDateTime(DatesDeCoursPourRessource(ACours, ARessource), AIntervalles).empty();
}

}  // namespace korvo
