// TGestionSqueletteNetBase: the skeleton manager of a served base (IGestionSqueletteNetBase). It keeps the block
// fingerprints of the base's served image, rebuilt when the stored base asks, and answers a client's fingerprints
// with the minimal stream (the blocks that differ) when they were made with the skeleton's fingerprint size, else
// with the full stream (the size mismatch told to the caller's journal). It stands on the stored base's streams
// only, so it lives with them, below the data server that creates it for each served base. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "bases/moteur/FluxNetBase.h"

namespace korvo {

class TGestionSqueletteNetBase : public TObjetInterfacable, public virtual IGestionSqueletteNetBase {
  KORVO_CLASSE(TGestionSqueletteNetBase, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionSqueletteNetBase)
 public:
  // The base outlives the manager; `decoupeur` cuts the image into blocks (32,768 bytes on the data server).
  TGestionSqueletteNetBase(IBaseFichier* base, TRef<IDecoupeurDonneesBrutes> decoupeur);

  void ReconstruireSquelette() override;
  void ConstruireFluxReponse(const std::vector<uint8_t>& empreintesClient, const TypeSelectionDonnees& selection,
                             std::vector<uint8_t>& reponse, const TypeJournalTextes& journal, bool& fluxComplet,
                             int32_t argumentSelection) override;

  // Nil until built, and when the image could not be cut.
  const TSqueletteNetFichier* Squelette() const { return FSquelette.get(); }

 private:
  IBaseFichier* FBase;
  TRef<IDecoupeurDonneesBrutes> FDecoupeur;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
};

}  // namespace korvo
