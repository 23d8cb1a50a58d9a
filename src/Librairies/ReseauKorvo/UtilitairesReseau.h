// Network utilities: the machine's DNS name and IPv4 addresses, IPv4 text parsing, endpoints, port checks and
// the texts of connection states.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/TypesServeur.h"

namespace korvo {

KORVO_RS(UtilitairesReseau, ParametresReseauInaccessibles, "Impossible d'accéder aux paramètres réseau (0x%.8x) : %s");
KORVO_RS(UtilitairesReseau, ConnecteModification, "Connecté en modification");
KORVO_RS(UtilitairesReseau, ConnecteConsultation, "Connecté en consultation");
KORVO_RS(UtilitairesReseau, ConnexionEnCours, "Connexion en cours");

// The machine's host name, then "." and its DNS domain when it has one; raises
// UtilitairesReseau_RS_ParametresReseauInaccessibles when the host name cannot be read.
std::string GetNomDnsMachine();
// The machine's IPv4 addresses other than loopback, as dotted texts.
std::vector<std::string> ListerAdressesIpLocales();
// True when the text is a dotted IPv4 address of this machine: loopback, an address of one of its interfaces or
// one that its host name resolves to.
bool EstAdresseLocale(std::string_view texte);
// The four octets of a dotted IPv4 address, first to last; four zeros when the text does not parse.
std::array<uint8_t, 4> DecomposerAdresseIP(std::string_view texte);
// True when the text is a dotted IPv4 address ("a.b.c.d", each 0-255).
bool EstAdresseIPValide(std::string_view texte);

// An IPv4 endpoint (address in host order).
class TIPEndPoint {
 public:
  TIPEndPoint(uint32_t adresse, uint16_t port) : FAdresse(adresse), FPort(port) {}
  uint32_t Adresse() const { return FAdresse; }
  uint16_t Port() const { return FPort; }
  // "a.b.c.d"
  std::string TexteAdresse() const;
  // "a.b.c.d:port"
  std::string Texte() const;

 private:
  uint32_t FAdresse;
  uint16_t FPort;
};

// The verdict of VerifierPortTcpUdp.
enum TypeVerificationPort : int32_t {
  VP_Accepte = 0,  // 49152 to 65535
  VP_ServiceInconnu = 1,
  VP_Invalide = 2,  // outside 1 to 65535
  VP_Reserve = 3,   // 1 to 49151
};
// A text that is not an integer is looked up as a service name of the protocol; the port found or given is then
// classified. `port` receives the number (0 when none).
TypeVerificationPort VerifierPortTcpUdp(std::string_view texte, TypeDefinitionProtocole protocole, int32_t& port);

// "Connecté en modification", "Connecté en consultation" or "Connexion en cours"; empty for the other states.
std::string TexteStatutConnexion(TypeStatutConnection statut);

}  // namespace korvo
