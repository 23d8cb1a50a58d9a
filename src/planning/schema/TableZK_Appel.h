// TXiAppel: the roll calls: attendance taken for a course in a week (once per course and week).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeAppel {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t Semaine = 0;  // week of the school year
  friend bool operator==(const TypeAppel&, const TypeAppel&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAppel, (), (Ident, NumeroCours, Semaine))

class TXiCours;

class TXiAppel_Base : public TXiClientServeur<TypeAppel> {
  KORVO_CLASSE(TXiAppel_Base, TXiClientServeur<TypeAppel>)
 public:
  explicit TXiAppel_Base(TXiCours* AXiCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TIndex* IndexCoursSemaine = nullptr;  // unique
};

class TXiAppel : public TXiAppel_Base {
  KORVO_CLASSE(TXiAppel, TXiAppel_Base)
 public:
  using TXiAppel_Base::TXiAppel_Base;
  ~TXiAppel() override;
  uint32_t TrouverAppel(uint32_t ACours, uint32_t ASemaine);
  // By week.
  std::vector<uint32_t> ChercherParNumeroCours(uint32_t ACours);
};

}  // namespace korvo
