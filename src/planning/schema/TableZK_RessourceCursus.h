// TXiRessourceCursus: the curricula resources follow, for one period of the year or for none.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRessourceCursus {
  uint32_t Ident = 0;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroCursus = 0;
  uint32_t NumeroPeriode = 0;  // 0 = no particular period
  friend bool operator==(const TypeRessourceCursus&, const TypeRessourceCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRessourceCursus, (), (Ident, NumeroRessource, NumeroCursus, NumeroPeriode))

class TXiCursus;
class TXiPeriode;
class TXiRessource;

class TXiRessourceCursus_Base : public TXiClientServeur<TypeRessourceCursus> {
  KORVO_CLASSE(TXiRessourceCursus_Base, TXiClientServeur<TypeRessourceCursus>)
 public:
  TXiRessourceCursus_Base(TXiCursus* AXiCursus, TXiPeriode* AXiPeriode, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCursus* XiCursus = nullptr;
  TXiPeriode* XiPeriode = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourceCursusPeriode = nullptr;  // unique
  TIndex* IndexNumeroRessource = nullptr;
  TIndex* IndexRessourcePeriode = nullptr;
  TIndex* IndexNumeroCursus = nullptr;
  TIndex* IndexNumeroPeriode = nullptr;
};

class TXiRessourceCursus : public TXiRessourceCursus_Base {
  KORVO_CLASSE(TXiRessourceCursus, TXiRessourceCursus_Base)
 public:
  using TXiRessourceCursus_Base::TXiRessourceCursus_Base;
  ~TXiRessourceCursus() override;
  uint32_t TrouverRessourceCursus(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode);
  std::vector<uint32_t> ChercherParRessourceEtCursus(uint32_t ARessource, uint32_t ACursus);
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
  std::vector<uint32_t> ChercherParRessourceEtPeriode(uint32_t ARessource, uint32_t APeriode);
  std::vector<uint32_t> ChercherParNumeroCursus(uint32_t ACursus);
  int32_t NombreParNumeroCursus(uint32_t ACursus);
  // The curriculum of the lowest-numbered article of the resource for exactly that period (0 only matches 0);
  // 0 when none.
  uint32_t CursusDeRessourcePourPeriode(uint32_t ARessource, uint32_t APeriode);
};

}  // namespace korvo
