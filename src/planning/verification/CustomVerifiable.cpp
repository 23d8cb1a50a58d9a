#include "planning/verification/CustomVerifiable.h"

namespace korvo {

void TCustomVerifiable::SetVerificationNecessaire(bool necessaire) {
  if (necessaire == FVerificationNecessaire) return;
  FVerificationNecessaire = necessaire;
  if (FSurChangement) FSurChangement(this);
}

}  // namespace korvo
