// TVerificateurBaseCP: the base verifier with the table verifiers of the tables every product shares (letter
// headers, external files, letters, letter templates, import reports, signatures, sent SMS). Main thread only.
#pragma once

#include "planning/verification/VerificateurBase.h"

namespace korvo {

class TVerificateurBaseCP : public TVerificateurBase {
  KORVO_CLASSE(TVerificateurBaseCP, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;

 protected:
  // One verifier, with its own declarations, for each of the seven shared tables the base holds.
  void CreerVerificateursTables() override;
};

}  // namespace korvo
