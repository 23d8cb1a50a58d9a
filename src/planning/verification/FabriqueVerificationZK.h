// TFabriqueVerificationBaseServieZK: the verification factory of the data server's planning bases (registered by
// InitialiserVerification): their verifier and the repairs made after reading their file. Main thread only.
#pragma once

#include <memory>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serveur/FabriquesBaseServie.h"

namespace korvo {

// Options of the automatic runs of a planning base's verifier.
inline constexpr uint8_t kOptionsAutomatiquesBaseZK = 4;

class TFabriqueVerificationBaseServieZK : public TObjetInterfacable, public virtual IFabriqueVerificationBaseServie {
  KORVO_CLASSE(TFabriqueVerificationBaseServieZK, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueVerificationBaseServie)
 public:
  TFabriqueVerificationBaseServieZK() : TObjetInterfacable(true) {}
  // A TVerificateurBaseZK with the automatic options 4 and the after-reading switch of the debug options
  // (netbase.verificationpostlecture); its verification-needed flag cleared. The base's course services get the
  // per-course coherence check.
  TRef<IVerificateurNetBase> CreerVerificateur(TBaseXiZK& baseXi) override;
  std::unique_ptr<TListePatcheursNetBase> CreerPatcheurs(TBaseXiZK& baseXi, bool rapportSeul) override;
};

// Registers the factory in the extension registry (once).
void EnregistrerFabriqueVerificationBaseServie();

}  // namespace korvo
