// TSupParametrageCreationBase: the time-grid parameters of a new planning base (first Monday, working days, places per
// hour, hours per day) and the conversion-mode flag; written into a base's time parameters, or filled from a loaded
// base. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/I_GestionnaireNetBaseAffichee.h"
#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

class TSupParametrageCreationBase : public TObjetInterfacable, public virtual IParametrageCreationBase {
  KORVO_CLASSE(TSupParametrageCreationBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IParametrageCreationBase)
 public:
  // The Monday nearest to `aujourdhui` (the current date when 0), Monday to Saturday, 2 places per hour, 10 hours.
  explicit TSupParametrageCreationBase(TDateTime aujourdhui = TDateTime());

  // Into the planning base's time parameters (nothing for another kind of base).
  void ParametrerBase(TNetBase* base) override;
  // From a loaded planning base's time parameters; false for another kind of base.
  bool RemplirDepuisBase(TNetBase* base);
  bool Contient(int32_t jour) const { return (JoursOuvres & BitJourZK(jour)) != 0; }

  TDateTime PremierLundi;
  TypeEnsembleJoursZK JoursOuvres = JoursLundiASamedi;
  int32_t PlacesParHeure = 2;  // 1, 2, 4 or 6: steps of 1 hour, 30, 15 and 10 minutes
  int32_t HeuresParJour = 10;  // 2 to 24
  bool ModeConversion = false;
};

}  // namespace korvo
