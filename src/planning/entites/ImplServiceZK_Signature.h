// TServiceSignature: the signature service of a planning base. Operations entered from the network are held to the
// remote guard. Main thread only.
#pragma once

#include <cstdint>

#include "planning/entites/ImplServiceCP_Signature.h"

namespace korvo {

class TServiceSignature : public TServiceSignatureCP, public virtual IServiceSignature {
  KORVO_CLASSE(TServiceSignature, TServiceSignatureCP)
  KORVO_INTERFACES(TServiceSignatureCP, IServiceSignature)
 public:
  using TServiceSignatureCP::TServiceSignatureCP;

  void Supprimer(uint32_t ANumeroSignature) override;

 protected:
  void DefinirProxies() override;
};

}  // namespace korvo
