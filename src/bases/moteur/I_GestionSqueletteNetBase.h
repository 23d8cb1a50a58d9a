// IGestionSqueletteNetBase: the skeleton manager of a served base (keeps the block fingerprints of the base file and
// answers a client's fingerprints with the minimal or the full stream of the base). The stored base rebuilds it
// after every full write and every received base. Main thread only, as the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The data a client asks for: the whole base, or the base without the data blocks named here.
struct TypeSelectionDonnees {
  std::vector<std::string> NomsExclus;
};

// Receives the texts a manager reports while it builds an answer.
using TypeJournalTextes = std::function<void(const std::string&)>;

class IGestionSqueletteNetBase : public virtual IInterface {
  KORVO_INTERFACE(IGestionSqueletteNetBase, "{B5C1E7A2-3F94-4D68-8E2A-61D0F7C3B495}")
 public:
  virtual void ReconstruireSquelette() = 0;
  // The answer to a client's fingerprints (empty: none): the minimal stream when the fingerprints fit the skeleton,
  // else the full stream (`fluxComplet` set). `journal` may be empty; `argumentSelection` goes with the selection.
  virtual void ConstruireFluxReponse(const std::vector<uint8_t>& empreintesClient,
                                     const TypeSelectionDonnees& selection, std::vector<uint8_t>& reponse,
                                     const TypeJournalTextes& journal, bool& fluxComplet,
                                     int32_t argumentSelection) = 0;

 protected:
  ~IGestionSqueletteNetBase() = default;
};

}  // namespace korvo
