// TXiRelationParenteCours: the child courses of each parent course (a course has at most one parent).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationParenteCours_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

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
