// IServiceEssaiServeur: our test service of a served base (zekora-serveur-essai --service-essai), for planning clients:
// one call creates one room by the road of every call (the call's transaction, its command written to the base file and
// broadcast before the answer); another answers a digest of the base's tables and parameter blocks, which tests
// compare before and after a call. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "planning/services/ServiceZK.h"

namespace korvo {

class IServiceEssaiServeur : public virtual IInterface {
  KORVO_INTERFACE(IServiceEssaiServeur, "{3F6B2E84-9C17-4A5D-B0E3-71D4C8A25F96}")
 public:
  // A room of that name; its number in the base.
  virtual void CreerSalle(const std::string& ANom, uint32_t& ANumero) = 0;
  // FNV-1a of the base's data blocks as its file would hold them (past the headers) and of its parameter blocks as
  // they are in memory: equal digests within a session, equal contents.
  virtual uint64_t Empreinte() = 0;

 protected:
  ~IServiceEssaiServeur() = default;
};
KORVO_INVOCABLE(IServiceEssaiServeur, (CreerSalle, ANom, out ANumero), (Empreinte));

class TServiceEssaiServeur : public TServiceZK, public virtual IServiceEssaiServeur {
  KORVO_CLASSE(TServiceEssaiServeur, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceEssaiServeur)
 public:
  using TServiceZK::TServiceZK;
  void CreerSalle(const std::string& ANom, uint32_t& ANumero) override;
  uint64_t Empreinte() override;

 protected:
  void DefinirProxies() override;
};

// The digest Empreinte answers, of a planning base and its stored base (a served base, or a copy of one).
uint64_t EmpreinteBaseServie(TNetBase& ANetBase, TBaseXiZK& ABase);

// The service in the local list of the stored base (nothing when the base has no planning base or no list).
void InscrireServiceEssaiServeur(TNetBase* ANetBase, TBaseXiZK* ABaseZK);

}  // namespace korvo
