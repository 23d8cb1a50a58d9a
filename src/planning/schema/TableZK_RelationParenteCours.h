// TXiRelationParenteCours: the child courses of each parent course (a course has at most one parent).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationParenteCours {
  uint32_t Ident = 0;
  uint32_t NumeroCoursPere = 0;
  uint32_t NumeroCoursFils = 0;
  friend bool operator==(const TypeRelationParenteCours&, const TypeRelationParenteCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationParenteCours, (), (Ident, NumeroCoursPere, NumeroCoursFils))

class TXiCours;

class TXiRelationParenteCours_Base : public TXiClientServeur<TypeRelationParenteCours> {
  KORVO_CLASSE(TXiRelationParenteCours_Base, TXiClientServeur<TypeRelationParenteCours>)
 public:
  explicit TXiRelationParenteCours_Base(TXiCours* AXiCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TIndex* IndexPereFils = nullptr;  // non-unique
  TIndex* IndexFils = nullptr;      // unique
};

class TXiRelationParenteCours : public TXiRelationParenteCours_Base {
  KORVO_CLASSE(TXiRelationParenteCours, TXiRelationParenteCours_Base)
 public:
  using TXiRelationParenteCours_Base::TXiRelationParenteCours_Base;
  ~TXiRelationParenteCours() override;
  // The children of a parent, ascending.
  std::vector<uint32_t> ListeCoursFils(uint32_t APere);
  // The parent of a child, 0 when it has none.
  uint32_t GetCoursPere(uint32_t AFils);
};

}  // namespace korvo
