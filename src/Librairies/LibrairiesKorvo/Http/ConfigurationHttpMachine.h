// The machine-wide HTTP configuration, in the machine settings tree (key "Software\Korvo\ConfigurationHttp"): the
// URL reservations (a prefix and the accounts that may listen on it, "x", or delegate it, "w", in POSIX ACL short
// text: "g:users:x,u:zekora:xw"), the certificate bindings of ports ("0.0.0.0:443" or "[::]:443", a SHA-1
// thumbprint and a certificate store folder name) and the HTTP client's proxy. A table is one value of the tree,
// one entry per line: a write replaces it whole, atomically. A damaged line reads as absent. The callers check
// who may write (root); any thread may read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/Guid.h"

namespace korvo {

inline constexpr const char* CleConfigurationHttp = "Software\\Korvo\\ConfigurationHttp";
inline constexpr const char* CleProxyHttp = "Software\\Korvo\\ConfigurationHttp\\Proxy";

struct TypeReservationUrlMachine {
  std::string PrefixeUrl;
  std::string Acl;
  friend bool operator==(const TypeReservationUrlMachine&, const TypeReservationUrlMachine&) = default;
};

struct TypeLiaisonCertificatMachine {
  std::string MasqueReseau;
  int32_t TypeAdresse = 0;  // 2 (IPv4) or 23 (IPv6)
  TypeEmpreinteSha1 Sha1Certificat;
  TGUID AppId;
  std::string NomMagasin;  // a store folder name of the machine's certificate stores; "MY" when empty
  friend bool operator==(const TypeLiaisonCertificatMachine&, const TypeLiaisonCertificatMachine&) = default;
};

// One entry of a reservation's ACL: a user ("u") or a group ("g") by name or number.
struct TypeEntreeAclReservation {
  bool Groupe = false;
  std::string Compte;
  bool Lire = false;
  bool Ecouter = false;
  bool Deleguer = false;
  friend bool operator==(const TypeEntreeAclReservation&, const TypeEntreeAclReservation&) = default;
};

// "u:nom:xw" entries separated by commas (rights among r, x, w, at least one, each once); an empty text has no
// entry. False on any malformed entry.
bool AnalyserAclReservation(std::string_view AAcl, std::vector<TypeEntreeAclReservation>& AEntrees);
// The canonical text: rights in the order r, x, w ("xw" for both rights of the console).
std::string TexteAclReservation(const std::vector<TypeEntreeAclReservation>& AEntrees);

// A prefix that may be stored: not empty, no blank or control character.
bool PrefixeUrlStockable(std::string_view APrefixe);
// host[:port] without blanks or control characters (the port 1 to 65535).
bool ProxyHttpValide(std::string_view AProxy);

// The tables' text forms (lines of tab-separated fields); malformed lines are skipped.
std::vector<TypeReservationUrlMachine> AnalyserReservationsUrl(std::string_view ATexte);
std::string SerialiserReservationsUrl(const std::vector<TypeReservationUrlMachine>& AReservations);
std::vector<TypeLiaisonCertificatMachine> AnalyserLiaisonsCertificats(std::string_view ATexte);
std::string SerialiserLiaisonsCertificats(const std::vector<TypeLiaisonCertificatMachine>& ALiaisons);

std::vector<TypeReservationUrlMachine> LireReservationsUrlMachine();
// False with the system's message when the tree cannot be written; an entry that cannot be stored (prefix or ACL
// malformed) is refused before anything is written.
bool EcrireReservationsUrlMachine(const std::vector<TypeReservationUrlMachine>& AReservations, std::string& AErreur);
std::vector<TypeLiaisonCertificatMachine> LireLiaisonsCertificatsMachine();
bool EcrireLiaisonsCertificatsMachine(const std::vector<TypeLiaisonCertificatMachine>& ALiaisons, std::string& AErreur);

// A reservation's prefix: "http" or "https" (any case), "://", a host ("+", "*", a name or "[v6]"), an optional
// port (80 or 443 by default) and a path ("/" when none).
struct TypePrefixeUrlReserve {
  bool Https = false;
  std::string Hote;
  uint16_t Port = 0;
  std::string Chemin;
};
bool DecomposerPrefixeUrl(std::string_view APrefixe, TypePrefixeUrlReserve& AResultat);

// The reservation that governs a listening prefix: same scheme and port, its host "+", "*" or the same name, its
// path a beginning of the prefix's path (case ignored); the longest path wins. None: nothing governs it.
std::optional<TypeReservationUrlMachine> ReservationDuPrefixe(std::string_view APrefixe);
// The process may listen on the prefix: no reservation governs it, or its ACL lets the effective user or one of
// its groups listen ("x").
bool EcouteAutorisee(std::string_view APrefixe);
// The binding of a port, IPv6 "[::]:p" first then IPv4 "0.0.0.0:p".
std::optional<TypeLiaisonCertificatMachine> LiaisonCertificatDuPort(uint16_t APort);

// The machine proxy of the HTTP client: access type 1 (direct, no proxy) or 3 (the named proxy and its bypass
// list); 0 when nothing is stored (the environment's http_proxy, https_proxy and no_proxy then apply).
inline constexpr int32_t AccesProxyDirect = 1;
inline constexpr int32_t AccesProxyNomme = 3;
struct TypeProxyHttpMachine {
  int32_t TypeAcces = 0;
  std::string Proxy;
  std::string Contournement;
  friend bool operator==(const TypeProxyHttpMachine&, const TypeProxyHttpMachine&) = default;
};
// A stored proxy that is not valid, or an unknown type, reads as nothing stored.
TypeProxyHttpMachine LireProxyHttpMachine();
// Type 1 clears both lists; type 3 needs a valid proxy (else false, nothing written).
bool EcrireProxyHttpMachine(const TypeProxyHttpMachine& AProxy, std::string& AErreur);

}  // namespace korvo
