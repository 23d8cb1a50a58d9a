// The skinned lists of the field and column dialogs: a check column and a label column under one title row. A left
// press on the check column's title ticks all or none, on a row's check ticks that row, on any other cell of a row
// selects it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace korvo {

class TKvSkinListe;

// Wires AListe's presses: ABasculerTous for the check column's title, APresserLigne (the data row from 0, whether
// the press was on its check) for a row.
void BrancherListeACocher(TKvSkinListe& AListe, std::string AColonneCoche, std::function<void()> ABasculerTous,
                          std::function<void(int32_t ALigne, bool ACoche)> APresserLigne);
// ANombre data rows under the titles, the row ALigne (from 0; -1: none) selected and scrolled into view, repainted.
void RemplirListeACocher(TKvSkinListe& AListe, int32_t ANombre, int32_t ALigne);

}  // namespace korvo
