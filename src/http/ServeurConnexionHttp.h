// TServeurConnexionHttp: the HTTP behaviour of the server: the headers phase (request decoded, journals, default
// reply headers, the bare root redirected, a POST vetted against its handler's limit) and the compose phase (the
// handler found by the router composes the reply, which goes out compressed when the client and the type allow it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "http/ServeurHttp.h"

namespace korvo {

class TAiguilleurHttp;
class TGestionnaireCompresseursHttp;
class TGestionnaireJournauxHttp;
class TEchangeConnexionHttp;

KORVO_RS(ServeurConnexionHttp, AiguilleurNonAssigne, "Aiguilleur non assigné");

class TServeurConnexionHttp : public TServeurHttp {
  KORVO_CLASSE(TServeurConnexionHttp, TServeurHttp)
 public:
  // The router, the compressor manager and the journal manager (nullptr: no journals) belong to the owner and must
  // outlive the server.
  TServeurConnexionHttp(const std::string& APrefixeUrl, std::shared_ptr<TContexteTls> AContexteTls,
                        TCustomTraceur* ATraceur, bool AActiverService, TAiguilleurHttp* AAiguilleur,
                        TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                        TGestionnaireJournauxHttp* AGestionnaireJournaux);
  // The same with the full form of the base server (name and service kind given).
  TServeurConnexionHttp(const std::string& APrefixeUrl, const std::string& ANomServeur, bool AActiverService,
                        std::shared_ptr<TContexteTls> AContexteTls, TAiguilleurHttp* AAiguilleur,
                        TGestionnaireCompresseursHttp* AGestionnaireCompresseurs,
                        TGestionnaireJournauxHttp* AGestionnaireJournaux);

  // The server root path ("/zk"), written by the owner before the first request.
  std::string RacineServeur;
  const std::vector<std::string>& TypesCompressibles() const { return FTypesCompressibles; }

  // Turns the handler's content (stream, else text) into the reply body, compressed when allowed; without body
  // (HEAD) the length is the same but nothing is sent.
  void FinaliserReponse(TEchangeConnexionHttp* aEchange, bool aAvecCorps);

 protected:
  TEchangeServeurHttp* CreerEchange() override;
  void VerifierEntetes(TEchangeServeurHttp* aEchange) override;
  void TraiterRequete(TEchangeServeurHttp* aEchange) override;
  // The owner learnt of it through SurException: nothing more.
  void SurExceptionThread(const Exception&) override {}

 private:
  void RemplirTypesCompressibles();
  // An event is made only for an active journal.
  bool JournauxActifs() const;

  TAiguilleurHttp* FAiguilleur;
  TGestionnaireCompresseursHttp* FGestionnaireCompresseurs;
  TGestionnaireJournauxHttp* FGestionnaireJournaux;
  std::vector<std::string> FTypesCompressibles;
};

}  // namespace korvo
