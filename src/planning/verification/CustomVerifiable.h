// TCustomVerifiable: a verifiable object with its verification-needed flag, a change handler and the option set
// of its automatic runs. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/I_Verifiable.h"

namespace korvo {

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable {
  KORVO_CLASSE(TCustomVerifiable, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IVerifiable)
 public:
  using TSurChangement = std::function<void(IVerifiable*)>;

  // Freed with its last counted reference unless told otherwise (a stored base's counted reference owns its
  // verifier). The flag starts True.
  explicit TCustomVerifiable(uint8_t optionsAutomatiques, bool libererSurZero = true)
      : TObjetInterfacable(libererSurZero), FOptionsAutomatiques(optionsAutomatiques) {}

  void MarquerVerifie() override { SetVerificationNecessaire(false); }
  bool GetVerificationNecessaire() override { return FVerificationNecessaire; }
  // Stores a different value, then calls FSurChangement when set.
  void SetVerificationNecessaire(bool necessaire) override;
  // Nothing to report here.
  [[nodiscard]] TRef<IErreur> Verifier(IOptionsVerification* /*options*/) override { return nullptr; }

  // Called with this object whenever the flag changes.
  TSurChangement FSurChangement;
  // The options of an automatic run (Verifier with nil options); empty: automatic runs do nothing.
  uint8_t FOptionsAutomatiques;

 protected:
  bool FVerificationNecessaire = true;
};

}  // namespace korvo
