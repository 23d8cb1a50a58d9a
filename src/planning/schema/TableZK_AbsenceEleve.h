// TXiAbsenceEleve: the absences of students, each a stretch from (week, place) to (week, place) with a reason,
// a settled flag, the letter and SMS templates to use and counters of those sent; a student has at most one
// absence ending at a given place.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t SemaineDebut = 0;  // 1 to 52
  int32_t PlaceDebut = 0;
  uint32_t SemaineFin = 0;
  int32_t PlaceFin = 0;             // inclusive
  uint32_t NumeroEleve = 0;         // a student
  bool Reglee = false;              // settled
  uint32_t NumeroMotifAbsence = 0;  // a reason
  uint32_t NumeroLettreTypeEleve = 0;
  uint32_t NumeroLettreTypeResponsable = 0;
  uint32_t NumeroSMSTypeEleve = 0;
  uint32_t NumeroSMSTypeResponsable = 0;
  int32_t CompteurLettresEnvoyees = 0;
  int32_t CompteurSMSEnvoyes = 0;
  friend bool operator==(const TypeAbsenceEleve&, const TypeAbsenceEleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAbsenceEleve, (),
                      (Ident, SemaineDebut, PlaceDebut, SemaineFin, PlaceFin, NumeroEleve, Reglee, NumeroMotifAbsence,
                       NumeroLettreTypeEleve, NumeroLettreTypeResponsable, NumeroSMSTypeEleve, NumeroSMSTypeResponsable,
                       CompteurLettresEnvoyees, CompteurSMSEnvoyes))

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsence;
class TXiSMSType;

class TXiAbsenceEleve_Base : public TXiClientServeur<TypeAbsenceEleve> {
  KORVO_CLASSE(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiAbsenceEleve_Base(TXiEleve* AXiEleve, TXiLettreType* AXiLettreType, TXiMotifAbsence* AXiMotifAbsence,
                       TXiSMSType* AXiSMSType);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEleve* XiEleve = nullptr;
  TXiLettreType* XiLettreType = nullptr;
  TXiMotifAbsence* XiMotifAbsence = nullptr;
  TXiSMSType* XiSMSType = nullptr;
  TIndex* IndexEleveFin = nullptr;               // unique
  TIndex* IndexMotif = nullptr;                  // non-unique
  TIndex* IndexLettreTypeEleve = nullptr;        // non-unique
  TIndex* IndexLettreTypeResponsable = nullptr;  // non-unique
  TIndex* IndexSMSTypeEleve = nullptr;           // non-unique
  TIndex* IndexSMSTypeResponsable = nullptr;     // non-unique
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
  KORVO_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base)
 public:
  using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;
  ~TXiAbsenceEleve() override;
  // The absences of a student, by end (week, place) ascending.
  std::vector<uint32_t> ChercherParEleve(uint32_t ANumeroEleve);
  // The absences that use a template or a reason, in number order.
  std::vector<uint32_t> ChercherParMotif(uint32_t ANumeroMotif);
  std::vector<uint32_t> ChercherParLettreTypeEleve(uint32_t ANumeroLettreType);
  std::vector<uint32_t> ChercherParLettreTypeResponsable(uint32_t ANumeroLettreType);
  std::vector<uint32_t> ChercherParSMSTypeEleve(uint32_t ANumeroSMSType);
  std::vector<uint32_t> ChercherParSMSTypeResponsable(uint32_t ANumeroSMSType);
};

}  // namespace korvo
