#include "planning/requetes/ElevesAuxDates.h"

#include <algorithm>
#include <limits>

#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

namespace {

bool EstDateNulle(TDateTime ADate) { return ADate == TDateTime(); }

// Every stay, whatever its dates.
constexpr uint64_t PeriodeSansDate = std::numeric_limits<uint64_t>::max();

}  // namespace

size_t TElevesAuxDates::THachage::operator()(const TCle& C) const {
  uint64_t h = (uint64_t{C.RessourceA} << 32 | C.RessourceB) * 0x9E3779B97F4A7C15u;
  h ^= (C.PeriodeA + 0x7F4A7C159E3779B9u + (h << 6) + (h >> 2)) * 0xBF58476D1CE4E5B9u;
  h ^= (C.PeriodeB + 0x94D049BB133111EBu + (h << 6) + (h >> 2)) * 0x9E3779B97F4A7C15u;
  return static_cast<size_t>(h ^ (h >> 31));
}

TElevesAuxDates::TRessource& TElevesAuxDates::Ressource(uint32_t ARessource) {
  const auto [it, nouvelle] = FRessources.try_emplace(ARessource);
  TRessource& r = it->second;
  if (!nouvelle) return r;
  const TypeRessource* contenu = FRequetes.XiRessource->Contenu(ARessource);
  r.Option = contenu && contenu->Genre == Option;
  // The resource itself, or the components of a group.
  const std::vector<uint32_t> porteuses = contenu && contenu->Genre == Groupe
                                              ? FRequetes.RequetesRessources->ListeComposantesDeGroupe(ARessource)
                                              : std::vector<uint32_t>{ARessource};
  TypeRelationRessourceEleve cle;
  for (uint32_t p : porteuses) {
    cle.NumeroRessource = p;
    for (const auto* a : FRequetes.XiRelationRessourceEleve->IndexNumeroRessource->ArticlesDeCle(cle, 1)) {
      const TypeRelationRessourceEleve& s = a->Contenu;
      const TRessource::TSejour sejour{s.NumeroEleve, EstDateNulle(s.DateEntree), EstDateNulle(s.DateSortie),
                                       DatePart(s.DateEntree), DatePart(s.DateSortie)};
      r.Sejours.push_back(sejour);
      if (!sejour.SansEntree) r.Entrees.push_back(sejour.Entree);
      if (!sejour.SansSortie) r.Sorties.push_back(sejour.Sortie);
    }
  }
  std::sort(r.Entrees.begin(), r.Entrees.end());
  std::sort(r.Sorties.begin(), r.Sorties.end());
  return r;
}

uint64_t TElevesAuxDates::Periode(const TRessource& ARessource, TDateTime AJour) {
  // A stay is in force on the day when its entry is not after it and its exit not before it: the entries not after
  // the day and the exits before it decide which stays are.
  const auto entrees = std::upper_bound(ARessource.Entrees.begin(), ARessource.Entrees.end(), AJour);
  const auto sorties = std::lower_bound(ARessource.Sorties.begin(), ARessource.Sorties.end(), AJour);
  return static_cast<uint64_t>(entrees - ARessource.Entrees.begin()) << 32 |
         static_cast<uint64_t>(sorties - ARessource.Sorties.begin());
}

const std::vector<uint32_t>& TElevesAuxDates::ElevesDePeriode(TRessource& ARessource, TDateTime ADate,
                                                              bool ATousSansDate, uint64_t& APeriode) {
  const bool tous = ATousSansDate && EstDateNulle(ADate);
  const TDateTime jour = DatePart(ADate);
  APeriode = tous ? PeriodeSansDate : Periode(ARessource, jour);
  const auto [it, nouvelle] = ARessource.ParPeriode.try_emplace(APeriode);
  std::vector<uint32_t>& eleves = it->second;
  if (!nouvelle) return eleves;
  for (const TRessource::TSejour& s : ARessource.Sejours)
    if (tous || ((s.SansEntree || s.Entree <= jour) && (s.SansSortie || s.Sortie >= jour))) eleves.push_back(s.Eleve);
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

const std::vector<uint32_t>& TElevesAuxDates::Eleves(uint32_t ARessource, TDateTime ADate, bool ATousSansDate) {
  uint64_t periode = 0;
  return ElevesDePeriode(Ressource(ARessource), ADate, ATousSansDate, periode);
}

bool TElevesAuxDates::EnCommun(uint32_t ARessourceA, TypeJourZK AJourA, int32_t ASemaineA, uint32_t ARessourceB,
                               TypeJourZK AJourB, int32_t ASemaineB) {
  TRessource& a = Ressource(ARessourceA);
  TRessource& b = Ressource(ARessourceB);
  if (a.Option || b.Option) return false;
  const TDateTime premiere = FRequetes.ParametresTemps->GetPremiereDate();
  const TDateTime dateA = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, AJourA, ASemaineA);
  const TDateTime dateB = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, AJourB, ASemaineB);
  // As the query: every student of A when its date is 0, but B's stays always taken on B's day.
  const TCle cle{ARessourceA, ARessourceB, EstDateNulle(dateA) ? PeriodeSansDate : Periode(a, DatePart(dateA)),
                 Periode(b, DatePart(dateB))};
  if (const auto it = FReponses.find(cle); it != FReponses.end()) return it->second;
  uint64_t periode = 0;
  const std::vector<uint32_t>& ea = ElevesDePeriode(a, dateA, true, periode);
  const std::vector<uint32_t>& eb = ElevesDePeriode(b, dateB, false, periode);
  bool commun = false;
  for (size_t i = 0, j = 0; i < ea.size() && j < eb.size() && !commun;) {
    if (ea[i] < eb[j])
      ++i;
    else if (eb[j] < ea[i])
      ++j;
    else
      commun = true;
  }
  FReponses.emplace(cle, commun);
  return commun;
}

}  // namespace korvo
