// TSessionTLSClient: the TLS side of the SMTP client's connections. libcurl runs the handshake on OpenSSL and
// verifies the server; this prepares each connection's context: the client certificate, when the server asks for
// one, taken from the user's certificate folder, and the report of the negotiated protocol and cipher.
#pragma once

#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(SessionTLS, CertificatClientIntrouvable,
         "Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de certification : ");
KORVO_RS(SessionTLS, EchecTLS, "Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)");

class TSessionTLSClient {
 public:
  // Receives the trace lines ("(Négociation TLS)", "Info TLS : ..."); called on the transfer's thread.
  using TTraceTLS = std::function<void(const std::string&)>;

  explicit TSessionTLSClient(TTraceTLS ATrace, std::string ANomMagasin = "MY");

  // libcurl's context callback (CURLOPT_SSL_CTX_FUNCTION): hooks the client-certificate and handshake callbacks
  // of the new connection's OpenSSL context.
  void PreparerContexte(void* AContexteSsl);
  // Clears what the previous transfer reported.
  void Reinitialiser();

  // "Protocole : TLSv1.3 / TLS_AES_256_GCM_SHA384 [256]" for the last connection made; empty before.
  const std::string& InfoTLS() const { return FInfoTLS; }
  // The server asked for a client certificate and none of the folder's fitted: the first authority it named.
  bool CertificatDemandeSansReponse() const { return FSansCertificat; }
  const std::string& AutoriteDemandee() const { return FAutorite; }

 private:
  friend struct TRappelsTLS;
  TTraceTLS FTrace;
  std::string FNomMagasin;
  std::string FInfoTLS;
  bool FSansCertificat = false;
  std::string FAutorite;
  const void* FConnexionSignalee = nullptr;
};

}  // namespace korvo
