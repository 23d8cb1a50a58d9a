#include "planning/placement/Placement.h"

#include "planning/placement/TableauIndices.h"

namespace korvo {

void InitialiserPlacement() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  InitialiserTableauIndices();
}

}  // namespace korvo
