// TContexteTls: the TLS 1.3 settings of one side of a link. A server's context holds its certificate and key,
// made at first start (P-256 key, self-signed certificate, files 0600 in its folder) and reused; a client's
// context pins the server certificate's SHA-256 fingerprint or trusts the certificates of a CA file. No early
// data; no session tickets unless a server turns resumption on (DefinirDureeReprise).
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace boost::asio::ssl {
class context;
}

namespace korvo {

KORVO_RS(ContexteTls, FichierIllisible, "Le fichier \"%s\" du certificat du serveur est illisible : %s");
KORVO_RS(ContexteTls, CreationImpossible, "Impossible de créer le certificat du serveur dans \"%s\" : %s");
KORVO_RS(ContexteTls, EmpreinteInvalide, "L'empreinte SHA-256 \"%s\" n'est pas valide");
KORVO_RS(ContexteTls, AutoriteIllisible, "Le fichier d'autorités de certification \"%s\" est illisible : %s");

KORVO_EXCEPTION(EErreurTls, Exception);

// File names of a server's certificate and key in its folder.
inline constexpr const char* kNomFichierCertificatServeur = "certificat_serveur.pem";
inline constexpr const char* kNomFichierCleServeur = "cle_serveur.pem";

class TContexteTls {
 public:
  ~TContexteTls();
  TContexteTls(const TContexteTls&) = delete;
  TContexteTls& operator=(const TContexteTls&) = delete;

  // The server context of the certificate and key of `dossier`, creating both when neither exists. Raises
  // EErreurTls when they cannot be read or made; an existing but damaged file is never replaced.
  static std::shared_ptr<TContexteTls> Serveur(const std::filesystem::path& dossier);
  // The server context of a PEM certificate and key; the origins name them in the error raised (EErreurTls).
  static std::shared_ptr<TContexteTls> ServeurPem(std::string_view pemCertificat, std::string_view pemCle,
                                                  const std::string& origineCertificat, const std::string& origineCle);
  // A client context that accepts only the certificate of that SHA-256 fingerprint (shared by the clients pinned to
  // the same one while any of them holds it).
  static std::shared_ptr<TContexteTls> ClientEpingle(const TypeEmpreinteSha256& empreinte);
  // A client context that trusts the certificates of a PEM file and checks the server's host name.
  static std::shared_ptr<TContexteTls> ClientAutorite(const std::filesystem::path& fichierAutorite);

  bool EstServeur() const;
  bool EstEpingle() const;
  // The server certificate's fingerprint (zeros for a client context).
  const TypeEmpreinteSha256& EmpreinteCertificat() const;
  boost::asio::ssl::context& Natif();

  // Server: TLS 1.3 resumption by stateless tickets, one after each handshake, each good for `duree` and only on this
  // context (it names its certificate). The ticket keys are random, replaced every `duree`, kept in memory only:
  // another context, or this one after a restart, opens none. A client without a ticket, or with a ticket that is
  // altered, expired or not ours, gets a full handshake. Zero: no tickets (the default). Main thread, while no
  // connection uses the context; no effect on a client context.
  void DefinirDureeReprise(std::chrono::seconds duree);
  std::chrono::seconds DureeReprise() const;

 private:
  struct TImpl;
  explicit TContexteTls(std::unique_ptr<TImpl> impl);
  std::unique_ptr<TImpl> FImpl;
};

// A fingerprint written as 64 hexadecimal digits, with or without ':' between bytes, in either case. Raises
// EErreurTls with ContexteTls_RS_EmpreinteInvalide.
TypeEmpreinteSha256 LireEmpreinteSha256(std::string_view texte);
// "AB:CD:…" form of a fingerprint.
std::string TexteEmpreinteSha256(const TypeEmpreinteSha256& empreinte);

}  // namespace korvo
