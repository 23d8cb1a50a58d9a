// The start-up and the end of the controls' units, explicit and in the order of the unit table: each unit's step
// runs once, later calls do nothing. Called by the windowed application's chain before any control is made, on the
// main thread (a QGuiApplication exists for the menus' check mark).
#pragma once

namespace korvo {

// Saisies (the query hook of the input fields: the current field's visibility), KvGraphicType, KvConstantes (the
// colour sets and their names), KvSkinMenu (the check-mark list, its circle without a check-mark picture),
// KvSkinPanel, KvMessages (the pending queue and the list of shown boxes), KvFormArrondie (its trace line; the global
// form finder is TKvCustomFormArrondie::TrouverFicheGlobale), EcrGlobale (its flag back to False).
void InitialiserDialoguesKorvo();
// In reverse order: the check-mark list freed, the current input field released.
void FinaliserDialoguesKorvo();

}  // namespace korvo
