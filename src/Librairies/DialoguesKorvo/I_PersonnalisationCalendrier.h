// IGestionCalendrier: the limits and forbidden days of a calendar or a date edit. Answered by dynamic_cast, not
// counted. Main thread only.
#pragma once

#include <vector>

#include "Librairies/DialoguesKorvo/ReglesCalendrier.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionCalendrier {
  KORVO_INTERFACE(IGestionCalendrier, "{D5F77821-68A6-45A6-9719-58630C330182}")
 public:
  // The day of ADate (time dropped); True when it was not forbidden yet.
  virtual bool AjouterDateInterdite(TDateTime ADate) = 0;
  // Every day from ADebut's while not after AFin.
  virtual void AjouterPeriodeInterdite(TDateTime ADebut, TDateTime AFin) = 0;
  virtual void AjouterDatesInterdites(const std::vector<TDateTime>& ADates) = 0;
  virtual void SetDateMin(TDateTime ADate) = 0;
  virtual void SetDateMax(TDateTime ADate) = 0;
  virtual void SetModeAffichageMois(TypeModeAffichageMois AMode) = 0;
  // 0 Sunday … 6 Saturday; above 7 ignored.
  virtual void AjouterJourInterdit(int AJour) = 0;

 protected:
  ~IGestionCalendrier() = default;
};

}  // namespace korvo
