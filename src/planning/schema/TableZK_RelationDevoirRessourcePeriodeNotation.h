// TXiRelationDevoirRessourcePeriodeNotation: which homework counts for which resource in which grading period (each
// triple once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationDevoirRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroPeriodeNotation = 0;
  friend bool operator==(const TypeRelationDevoirRessourcePeriodeNotation&,
                         const TypeRelationDevoirRessourcePeriodeNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDevoirRessourcePeriodeNotation, (),
                      (Ident, NumeroDevoir, NumeroRessource, NumeroPeriodeNotation))

class TXiDevoir;
class TXiPeriodeNotation;
class TXiRessource;

class TXiRelationDevoirRessourcePeriodeNotation_Base
    : public TXiClientServeur<TypeRelationDevoirRessourcePeriodeNotation> {
  KORVO_CLASSE(TXiRelationDevoirRessourcePeriodeNotation_Base,
               TXiClientServeur<TypeRelationDevoirRessourcePeriodeNotation>)
 public:
  TXiRelationDevoirRessourcePeriodeNotation_Base(TXiDevoir* AXiDevoir, TXiPeriodeNotation* AXiPeriodeNotation,
                                                 TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDevoir* XiDevoir = nullptr;
  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexDevoirRessourcePeriode = nullptr;  // unique
  TIndex* IndexRessourcePeriode = nullptr;
  TIndex* IndexNumeroPeriodeNotation = nullptr;
};

class TXiRelationDevoirRessourcePeriodeNotation : public TXiRelationDevoirRessourcePeriodeNotation_Base {
  KORVO_CLASSE(TXiRelationDevoirRessourcePeriodeNotation, TXiRelationDevoirRessourcePeriodeNotation_Base)
 public:
  using TXiRelationDevoirRessourcePeriodeNotation_Base::TXiRelationDevoirRessourcePeriodeNotation_Base;
  ~TXiRelationDevoirRessourcePeriodeNotation() override;
  uint32_t TrouverRelation(uint32_t ADevoir, uint32_t ARessource, uint32_t APeriode);
  // By resource, then period.
  std::vector<uint32_t> ChercherParNumeroDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ChercherParNumeroPeriodeNotation(uint32_t APeriode);
  // The homework of the period's relations, ascending; only the published ones when ASeulementPublies.
  std::vector<uint32_t> EnsembleDevoirsDePeriode(uint32_t APeriode, bool ASeulementPublies);
  std::vector<uint32_t> EnsemblePeriodesDeDevoirPourRessource(uint32_t ARessource, uint32_t ADevoir);
  std::vector<uint32_t> EnsembleRessourcesDeDevoirPourPeriode(uint32_t APeriode, uint32_t ADevoir);
};

}  // namespace korvo
