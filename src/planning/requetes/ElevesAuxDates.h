// TElevesAuxDates: the students of classes, parts and groups at dates, kept per period in which none of a
// resource's stays begins or ends, so that asking whether two resources share a student at two dates over many days
// and weeks intersects kept sets instead of walking the relations each time, and asks once per pair of periods.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

class TRequetesEleves;

// Main thread only. What it keeps holds while the student-resource relations, the resources and the first date of
// the year do not change: an owner lives within one operation that changes none of them (an evaluation).
class TElevesAuxDates {
 public:
  explicit TElevesAuxDates(const TRequetesEleves& ARequetes) : FRequetes(ARequetes) {}

  // The answer of TRequetesEleves::ElevesEnCommunAuxDates: false when A or B is an option; else whether a student
  // of A on (AJourA, week ASemaineA) is in B on (AJourB, week ASemaineB).
  bool EnCommun(uint32_t ARessourceA, TypeJourZK AJourA, int32_t ASemaineA, uint32_t ARessourceB, TypeJourZK AJourB,
                int32_t ASemaineB);
  // The students in the resource (its components for a group) on the day of ADate, ascending; with
  // ATousSansDate, every student of the resource when ADate is 0.
  const std::vector<uint32_t>& Eleves(uint32_t ARessource, TDateTime ADate, bool ATousSansDate = false);

 private:
  // A resource's stays, the sorted days of their bounds, and its students per period.
  struct TRessource {
    struct TSejour {
      uint32_t Eleve = 0;
      bool SansEntree = false, SansSortie = false;
      TDateTime Entree, Sortie;  // days
    };
    bool Option = false;
    std::vector<TSejour> Sejours;
    std::vector<TDateTime> Entrees, Sorties;  // the days of the stays' bounds (a date of 0 is none), sorted
    std::unordered_map<uint64_t, std::vector<uint32_t>> ParPeriode;
  };
  struct TCle {
    uint32_t RessourceA, RessourceB;
    uint64_t PeriodeA, PeriodeB;
    friend bool operator==(const TCle&, const TCle&) = default;
  };
  struct THachage {
    size_t operator()(const TCle& C) const;
  };

  TRessource& Ressource(uint32_t ARessource);
  // The same number for two days on which the same stays are in force: how many entries are not after the day, and
  // how many exits are before it.
  static uint64_t Periode(const TRessource& ARessource, TDateTime AJour);
  const std::vector<uint32_t>& ElevesDePeriode(TRessource& ARessource, TDateTime ADate, bool ATousSansDate,
                                               uint64_t& APeriode);

  const TRequetesEleves& FRequetes;
  std::unordered_map<uint32_t, TRessource> FRessources;
  std::unordered_map<TCle, bool, THachage> FReponses;
};

}  // namespace korvo
