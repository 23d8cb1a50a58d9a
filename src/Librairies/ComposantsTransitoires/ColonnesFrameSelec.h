// The rules of the selection frame's movable and resizable columns, without Qt: which grid columns may move, a shown
// column moved with its width, and the widths after the user sized a column (the last column absorbing the
// difference so that the total stays). Widths are the list's: positive stretchable, negative fixed (of their
// absolute value). With tick boxes grid column 0 is the "Check" column and grid column i + 1 is shown column i.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/StockageValeurs.h"

namespace korvo {

// Without tick boxes any move; with them only between grid columns after the "Check" column.
bool PeutDeplacerColonneFrameSelec(bool AAvecCoches, int32_t ADe, int32_t AVers);

// A grid column moved from ADebut to AFin: the shown column and its width move, the ones between shift by one place.
// False, nothing changed, when they are equal or (tick boxes, both less one) either is out of the columns.
bool DeplacerColonneFrameSelec(TIntegerDynArray& AColonnes, std::vector<int32_t>& ALargeurs, int32_t ADebut,
                               int32_t AFin, bool AAvecCoches);

// What a sizing asks of the list afterwards.
enum class TSuiteRetaillage : uint8_t {
  Aucune,     // the total width is kept: nothing more
  Ajuster,    // free width: the frame is fitted to the new total
  Reagencer,  // the last column fell to its floor: the list is laid out again
};

// ANouvelles: the grid's widths of the shown columns after the user sized one. Every column but the last: a
// stretchable one takes its new width; the old and new widths are summed. The last column: with ALargeurLibre it
// takes its new width; otherwise it takes old sum + its width - new sum, or 20 when that falls below
// min(its width, 20). The last column keeps its sign.
TSuiteRetaillage RetaillerColonnesFrameSelec(std::vector<int32_t>& ALargeurs, const std::vector<int32_t>& ANouvelles,
                                             bool ALargeurLibre);

}  // namespace korvo
