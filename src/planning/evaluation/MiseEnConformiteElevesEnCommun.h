// The entry points of the students-in-common check: whether conflicts exist, the window run over a data object, the
// repair with its report, and the window's maker (the headless model until the desktop screens install theirs).
//
// Main thread only: they read and change the planning base inside the caller's operation.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "planning/evaluation/FichePartieElevesEnCommun.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(MiseEnConformiteElevesEnCommun, Entete,
         "Pour respecter la cohérence de l'affectation des étudiants dans les TD:");
KORVO_RS(MiseEnConformiteElevesEnCommun, UnCoursDepositionne, "cours a été dépositionné");
KORVO_RS(MiseEnConformiteElevesEnCommun, CoursDepositionnes, "cours ont été dépositionnés");
KORVO_RS(MiseEnConformiteElevesEnCommun, UnCoursNonDepositionne, "cours n'a pas pu être dépositionné");
KORVO_RS(MiseEnConformiteElevesEnCommun, CoursNonDepositionnes, "cours n'ont pas pu être dépositionnés");

// Makes a students-in-common window.
using TFabriqueFicheElevesEnCommuns = std::function<TRef<IFicheElevesEnCommuns>()>;
// Installs the maker and answers the previous one; an empty maker puts the headless model back.
TFabriqueFicheElevesEnCommuns DefinirFabriqueFicheElevesEnCommuns(TFabriqueFicheElevesEnCommuns AFabrique);
TRef<IFicheElevesEnCommuns> CreerFicheElevesEnCommuns();

// Under the wait window, a detection without display texts that stops at the first conflict.
bool IlExisteDesConflitsElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                       bool AUniquementPromoDuTableau, bool AUniquementLiensAuto);
// The detection under the wait window (stopping at the first conflict only without a window); no conflict: false
// and a zeroed result; else, with a window, the window run over the data (its result) and true.
bool ExecuterMiseEnConformite(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses, IFicheElevesEnCommuns* AFiche,
                              bool AUniquementPromoDuTableau, bool AUniquementLiensAuto,
                              TypeResultMiseEnConformite& AResultat);
// A window from the maker, run through ExecuterMiseEnConformite.
void AfficherFicheElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                 bool AUniquementPromoDuTableau, bool AUniquementLiensAuto,
                                 TypeResultMiseEnConformite& AResultat);
// The window, then its report; AModifie when courses were taken off; false when the user cancelled.
bool MettreEnConformiteElevesEnCommun(TBaseXiZK& ABase, const std::vector<uint32_t>& AClasses,
                                      bool AUniquementPromoDuTableau, bool AUniquementLiensAuto, bool& AModifie);
// The report's text; "" when nothing was taken off and nothing failed.
std::string TexteCompteRenduMiseEnConformite(const TypeResultMiseEnConformite& AResultat);
// The report as an information through the simple-message call; nothing when the text is empty.
void AfficherCompteRenduMiseEnConformite(const TypeResultMiseEnConformite& AResultat);

// The base check: when the base is managed by students, IlExisteDesConflitsElevesEnCommun over all its classes,
// or with AReparer MettreEnConformiteElevesEnCommun (AModifie only when the user validated a change). Answers
// whether conflicts exist (checking) or whether the user did not cancel (repairing); false and nothing done when
// students are not managed.
bool VerifierElevesEnCommun(TBaseXiZK& ABase, bool AReparer, bool& AModifie);

}  // namespace korvo
