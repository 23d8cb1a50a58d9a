#include "planning/placement/Placement.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "planning/placement/TableauIndices.h"
#include "planning/placement/ValeurPlaceCours.h"
#include "tables/Tables.h"

namespace korvo {

void InitialiserPlacement() {
  UneSeuleFois([] {
    InitialiserTables();
    InitialiserTableauIndices();
    // Course wishes 50, resource wishes 15, half-groups of the same duration 500, subject repulsion -10.
    TValeurPlaceCours::DeclarerCoefs(50, 15, 500, -10);
  });
}

}  // namespace korvo
