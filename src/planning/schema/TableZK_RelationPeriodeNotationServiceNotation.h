// TXiRelationPeriodeNotationServiceNotation: the grading periods in which a grading service is graded, with its
// averaging options (each pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationPeriodeNotationServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroPeriodeNotation = 0;  // 0 = none
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  uint16_t CoefficientService = 0;  // grade form
  uint16_t CoefficientNoteBasse = 0;
  uint16_t CoefficientNoteHaute = 0;
  TypeArrondi Arrondi = PasDArrondi;
  TypeArrondi ArrondiMoyClasseGroupe = PasDArrondi;
  bool UniquementNotesSupA10 = false;  // kept from the stored record
  friend bool operator==(const TypeRelationPeriodeNotationServiceNotation&,
                         const TypeRelationPeriodeNotationServiceNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationServiceNotation, (),
                      (Ident, NumeroServiceNotation, NumeroPeriodeNotation, PeriodeActive, MoyenneParSousMatiere,
                       AvecBonus, CoefficientService, CoefficientNoteBasse, CoefficientNoteHaute, Arrondi,
                       ArrondiMoyClasseGroupe, UniquementNotesSupA10))

class TXiPeriodeNotation;
class TXiServiceNotation;

class TXiRelationPeriodeNotationServiceNotation_Base
    : public TXiClientServeur<TypeRelationPeriodeNotationServiceNotation> {
  KORVO_CLASSE(TXiRelationPeriodeNotationServiceNotation_Base,
               TXiClientServeur<TypeRelationPeriodeNotationServiceNotation>)
 public:
  TXiRelationPeriodeNotationServiceNotation_Base(TXiPeriodeNotation* AXiPeriodeNotation,
                                                 TXiServiceNotation* AXiServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiServiceNotation* XiServiceNotation = nullptr;
  TIndex* IndexPeriodeService = nullptr;  // unique
  TIndex* IndexServicePeriode = nullptr;
  TIndex* IndexPeriodeActive = nullptr;
};

class TXiRelationPeriodeNotationServiceNotation : public TXiRelationPeriodeNotationServiceNotation_Base {
  KORVO_CLASSE(TXiRelationPeriodeNotationServiceNotation, TXiRelationPeriodeNotationServiceNotation_Base)
 public:
  using TXiRelationPeriodeNotationServiceNotation_Base::TXiRelationPeriodeNotationServiceNotation_Base;
  // Averages by sub-subject, every coefficient 1.00.
  void InitialiserArticle(TypeRelationPeriodeNotationServiceNotation& article) override;
  uint32_t TrouverRelation(uint32_t APeriode, uint32_t AService);
  // By service.
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  std::vector<uint32_t> ListeServicesDePeriode(uint32_t APeriode);
  std::vector<uint32_t> ListePeriodesDeService(uint32_t AService);
  // False when they are not linked.
  bool EstPeriodeActive(uint32_t APeriode, uint32_t AService);
  // 256 (1.00) when they are not linked.
  uint16_t GetCoefficientService(uint32_t APeriode, uint32_t AService);
  uint32_t GetPeriodeNotation(uint32_t ANumero) const;
  uint32_t GetServiceNotation(uint32_t ANumero) const;
};

}  // namespace korvo
