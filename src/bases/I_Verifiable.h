// IVerifiable: what a verification run asks of a verifiable object (a stored base's verifier among them), with the
// options of one run (IOptionsVerification); IVerificateurNetBase, the verifier a stored base holds and runs after
// each reading. The verifiers themselves belong to the base-verification subsystem.
#pragma once

#include <cstdint>

#include "serialisation/Erreur.h"

namespace korvo {

// The options of one run: the option byte (1 repair, 2 stop at the first error, 4 automatic, 8 complete, 16
// reports given) and the interruption flag. The report access is added by the verification subsystem.
class IOptionsVerification : public virtual IInterface {
  KORVO_INTERFACE(IOptionsVerification, "{5147746C-8E4D-48E3-BD6D-A1EF6089487E}")
 public:
  virtual uint8_t GetOptions() = 0;
  virtual bool GetInterrompu() = 0;
  virtual void SetInterrompu(bool interrompu) = 0;

 protected:
  ~IOptionsVerification() = default;
};

class IVerifiable : public virtual IInterface {
  KORVO_INTERFACE(IVerifiable, "{868139EC-88AA-4CF7-8C4D-C4421FC38787}")
 public:
  virtual void MarquerVerifie() = 0;
  virtual bool GetVerificationNecessaire() = 0;
  virtual void SetVerificationNecessaire(bool necessaire) = 0;
  // Nil options: an automatic run. Findings come back as an error tree, nil when nothing was found; never raises
  // for a finding.
  [[nodiscard]] virtual TRef<IErreur> Verifier(IOptionsVerification* options) = 0;

 protected:
  ~IVerifiable() = default;
};

// The verifier of a stored base.
class IVerificateurNetBase : public virtual IVerifiable {
  KORVO_INTERFACE(IVerificateurNetBase, "{03AD013A-7C2C-460C-90E8-3407A50EB51C}")
 public:
  // Run once the base is read and its end-of-read event sent: the findings, nil when none.
  [[nodiscard]] virtual TRef<IResultat> VerifierApresLecture() = 0;

 protected:
  ~IVerificateurNetBase() = default;
};

}  // namespace korvo
