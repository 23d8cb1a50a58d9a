// What the dialog of a new base from an old one asks of the base, without its controls: the date text read and
// written as "dd/mm/yyyy", and the one call of the base's time-parameters service that moves it to a new first
// Monday, made only when the date changes. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"

namespace korvo {

class IServiceParametresTemps;

// "dd/mm/yyyy".
std::string TexteDateCourte(TDateTime ADate);
// A date "d/m/yyyy" (blanks around the parts allowed); false for any other text or an impossible date.
bool LireDateCourte(const std::string& ATexte, TDateTime& ADate);

// With a new first date (other than `AActuelle`): the service's first operation with the date, no shift, the
// unplace flag (`ASupprimerCours` or `ADepositionnerCours`) and the delete flag. An error of the service is
// journaled and answered false. True when the call was made and succeeded.
bool AppliquerNouvellePremiereDate(IServiceParametresTemps& AService, TDateTime AActuelle, TDateTime ANouvelle,
                                   bool ASupprimerCours, bool ADepositionnerCours);

}  // namespace korvo
