// TTraitementRequeteHttp: the base of every request handler: the client's address checked against an allow-list,
// a POST vetted before its body is read (size limit, VerifierPost), then the reply composed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Objet.h"
#include "http/I_ConnexionHttp.h"
#include "http/PlageAdressesIp.h"

namespace korvo {

class TTraitementRequeteHttp : public TObjet {
  KORVO_CLASSE(TTraitementRequeteHttp, TObjet)
 public:
  // 10 MiB.
  static constexpr int64_t kTailleMaxContenuReceptionDefaut = 0xA00000;

  TTraitementRequeteHttp() = default;
  ~TTraitementRequeteHttp() override;
  TTraitementRequeteHttp(const TTraitementRequeteHttp&) = delete;
  TTraitementRequeteHttp& operator=(const TTraitementRequeteHttp&) = delete;

  // True when the client may be served: no allow-list, the peer's IPv4 address in it, the peer "::1" while
  // "127.0.0.1" is in it, or the first address of X-Forwarded-For in it when the peer is a trusted proxy. Otherwise
  // the request is answered 403 and false.
  virtual bool Verifier(IConnexionHttp* aClient);
  // Fills the reply through aConnexion.
  virtual void ComposerReponse(IConnexionHttp* aConnexion) = 0;
  // aTexte1 + "<BR>" + aTexte2.
  virtual std::string JoindreMessages(const std::string& aTexte1, const std::string& aTexte2);
  // Called for a POST once its headers are read, before its body; true here. Refused: 403, unless it answered an
  // error status itself (a 401 with its challenge, say).
  virtual bool VerifierPost(IConnexionHttp* aConnexion);
  // ComposerReponse when Verifier lets the client in.
  virtual void VerifierEtComposerReponse(IConnexionHttp* aConnexion);

  // Creates the allow-list when missing and, for a non-empty text, loads it ('a.b.c.d-e.f.g.h;i.j.k.l').
  void DefinirIpsAutorisees(std::string_view aPlagesStr);

  int64_t TailleMaxContenuReception() const { return FTailleMaxContentLength; }
  void SetTailleMaxContenuReception(int64_t aTaille) { FTailleMaxContentLength = aTaille; }
  // nullptr: every address is allowed.
  const TPlagesAdressesIp* IpsAutorisees() const { return FIpsAutorisees.get(); }

  // The proxies whose X-Forwarded-For header is believed, for every handler ('a.b.c.d-e.f.g.h;i.j.k.l'); empty by
  // default, so that no client can claim another address. False when the text did not parse (the list then trusts
  // nothing). Main thread only.
  static bool DefinirProxiesDeConfiance(std::string_view aPlagesStr);
  static std::string ProxiesDeConfiance();

 private:
  std::unique_ptr<TPlagesAdressesIp> FIpsAutorisees;
  int64_t FTailleMaxContentLength = kTailleMaxContenuReceptionDefaut;
};

}  // namespace korvo
