// The SOAP handlers: TTraitementRequeteSoap hands a posted envelope to the dispatcher and sends the answer back;
// TTraitementRequeteSoapAdmin is the console's, behind a check that the console fills (its session and token).
// The SOAP version is the request's own: its envelope's, else its Content-Type's (application/soap+xml is 1.2);
// a request never changes the version of the ones after it. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "http/TraitementRequeteHttp.h"
#include "http/soap/InvocateurSoap.h"

namespace korvo {

class TTraitementRequeteSoap : public TTraitementRequeteHttp {
  KORVO_CLASSE(TTraitementRequeteSoap, TTraitementRequeteHttp)
 public:
  // The dispatcher is borrowed (the console's).
  explicit TTraitementRequeteSoap(TInvocateurSoap* aInvocateur) : FInvocateurSoap(aInvocateur) {}
  void ComposerReponse(IConnexionHttp* aConnexion) override;

  // The action of a request: its SOAPAction header as sent (quotes kept), else the "action" parameter of its
  // Content-Type (quoted), else empty.
  static std::string ActionDe(IConnexionHttp* aConnexion);
  // The version the Content-Type tells: 1.2 for application/soap+xml.
  static TVersionSoap VersionDe(IConnexionHttp* aConnexion);
  // Content-Type text/xml or application/soap+xml (parameters allowed).
  static bool TypeContenuSoap(IConnexionHttp* aConnexion);

 protected:
  // Called before the dispatch with the exchange and the action; nothing here.
  virtual void AvantDispatch(IConnexionHttp* aConnexion, const std::string& aAction);

 private:
  TInvocateurSoap* FInvocateurSoap;
};

class TTraitementRequeteSoapAdmin : public TTraitementRequeteSoap {
  KORVO_CLASSE(TTraitementRequeteSoapAdmin, TTraitementRequeteSoap)
 public:
  // The check of a request (a POST's before its body, then again before the answer): true lets it in; false after
  // answering the refusal itself.
  using TControle = std::function<bool(IConnexionHttp* aConnexion)>;
  // The caller of a request let in, named to the ports while its answer is composed (AppelantSoapCourant).
  using TAppelant = std::function<std::string(IConnexionHttp* aConnexion)>;

  explicit TTraitementRequeteSoapAdmin(TInvocateurSoap* aInvocateur) : TTraitementRequeteSoap(aInvocateur) {}

  // Without a check every request is refused (403): the console sets its own.
  void DefinirControle(TControle aControle) { FControle = std::move(aControle); }
  void DefinirAppelant(TAppelant aAppelant) { FAppelant = std::move(aAppelant); }
  // Kept for the callers of the run time's property; the console's check governs access.
  bool AuthentificationRequise() const { return FAuthentificationRequise; }
  void SetAuthentificationRequise(bool aValeur) { FAuthentificationRequise = aValeur; }

  // The base check, the check, then a SOAP Content-Type (415 otherwise).
  bool Verifier(IConnexionHttp* aClient) override;
  bool VerifierPost(IConnexionHttp* aConnexion) override;
  void ComposerReponse(IConnexionHttp* aConnexion) override;

 private:
  bool FAuthentificationRequise = false;
  TControle FControle;
  TAppelant FAppelant;
};

}  // namespace korvo
