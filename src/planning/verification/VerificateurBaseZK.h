// TVerificateurBaseZK: the verifier of a planning base: the shared tables' verifiers, one verifier per planning
// table, and the recipient and target checks of sent letters and sent SMS. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "planning/verification/VerificateurBaseCP.h"

namespace korvo {

class TVerificateurBaseZK : public TVerificateurBaseCP {
  KORVO_CLASSE(TVerificateurBaseZK, TVerificateurBaseCP)
 public:
  using TVerificateurBaseCP::TVerificateurBaseCP;

  // The table verifiers by table class name.
  const std::map<std::string, std::unique_ptr<TVerificateurTable>, std::less<>>& VerificateursTables() const {
    return FVerificateursTables;
  }

 protected:
  // The shared ones, then one per planning table the base holds.
  void CreerVerificateursTables() override;
  void AjouterVerificationsSpecifiques() override;
};

}  // namespace korvo
