#include "Librairies/ReseauKorvo/UtilitairesReseau.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

bool LireIPv4(std::string_view texte, in_addr& adresse) {
  if (texte.empty() || texte.size() > 15) return false;
  const std::string copie(texte);
  return inet_pton(AF_INET, copie.c_str(), &adresse) == 1;
}

std::string NomHote() {
  char nom[256] = {};
  if (gethostname(nom, sizeof(nom) - 1) != 0) {
    const int erreur = errno;
    throw Exception(Format(UtilitairesReseau_RS_ParametresReseauInaccessibles,
                           {static_cast<uint32_t>(erreur), std::string(std::strerror(erreur))}));
  }
  return nom;
}

// IPv4 addresses (network order) of the interfaces, loopback included when asked.
std::vector<uint32_t> AdressesInterfaces(bool avecBoucleLocale) {
  std::vector<uint32_t> adresses;
  ifaddrs* liste = nullptr;
  if (getifaddrs(&liste) != 0) return adresses;
  for (ifaddrs* i = liste; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    const uint32_t a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
    if (!avecBoucleLocale && (ntohl(a) >> 24) == 127) continue;
    adresses.push_back(a);
  }
  freeifaddrs(liste);
  return adresses;
}

std::string TexteIPv4(uint32_t reseau) {
  char texte[INET_ADDRSTRLEN] = {};
  in_addr a{};
  a.s_addr = reseau;
  inet_ntop(AF_INET, &a, texte, sizeof(texte));
  return texte;
}

}  // namespace

std::string GetNomDnsMachine() {
  std::string hote = NomHote();
  if (hote.find('.') != std::string::npos) return hote;
  addrinfo indices{};
  indices.ai_family = AF_UNSPEC;
  indices.ai_flags = AI_CANONNAME;
  addrinfo* resultat = nullptr;
  if (getaddrinfo(hote.c_str(), nullptr, &indices, &resultat) == 0 && resultat) {
    std::string canonique = resultat->ai_canonname ? resultat->ai_canonname : "";
    freeaddrinfo(resultat);
    // The canonical name counts only when it is this host in a domain.
    if (canonique.size() > hote.size() + 1 && canonique.compare(0, hote.size(), hote) == 0 &&
        canonique[hote.size()] == '.')
      return canonique;
  }
  return hote;
}

std::vector<std::string> ListerAdressesIpLocales() {
  std::vector<std::string> textes;
  for (uint32_t a : AdressesInterfaces(false)) {
    std::string t = TexteIPv4(a);
    bool present = false;
    for (const auto& deja : textes) present = present || deja == t;
    if (!present) textes.push_back(std::move(t));
  }
  return textes;
}

bool EstAdresseLocale(std::string_view texte) {
  in_addr adresse{};
  if (!LireIPv4(texte, adresse)) return false;
  if ((ntohl(adresse.s_addr) >> 24) == 127) return true;
  for (uint32_t a : AdressesInterfaces(true))
    if (a == adresse.s_addr) return true;
  std::string hote;
  try {
    hote = NomHote();
  } catch (const Exception&) {
    return false;
  }
  addrinfo indices{};
  indices.ai_family = AF_INET;
  addrinfo* resultat = nullptr;
  if (getaddrinfo(hote.c_str(), nullptr, &indices, &resultat) != 0) return false;
  bool trouve = false;
  for (addrinfo* r = resultat; r && !trouve; r = r->ai_next)
    trouve = reinterpret_cast<const sockaddr_in*>(r->ai_addr)->sin_addr.s_addr == adresse.s_addr;
  freeaddrinfo(resultat);
  return trouve;
}

std::array<uint8_t, 4> DecomposerAdresseIP(std::string_view texte) {
  std::array<uint8_t, 4> octets{};
  in_addr adresse{};
  if (LireIPv4(texte, adresse)) std::memcpy(octets.data(), &adresse.s_addr, 4);
  return octets;
}

bool EstAdresseIPValide(std::string_view texte) {
  in_addr adresse{};
  return LireIPv4(texte, adresse);
}

std::string TIPEndPoint::TexteAdresse() const { return TexteIPv4(htonl(FAdresse)); }

std::string TIPEndPoint::Texte() const { return TexteAdresse() + ":" + std::to_string(FPort); }

TypeVerificationPort VerifierPortTcpUdp(std::string_view texte, TypeDefinitionProtocole protocole, int32_t& port) {
  port = 0;
  int64_t nombre = 0;
  const char* debut = texte.data();
  const char* fin = texte.data() + texte.size();
  if (debut != fin && *debut == '+') ++debut;
  const auto [ptr, erreur] = std::from_chars(debut, fin, nombre);
  if (texte.empty() || erreur != std::errc() || ptr != fin) {
    if (erreur == std::errc::result_out_of_range && ptr == fin) return VP_Invalide;
    const std::string nom(texte);
    const bool udp = protocole == TypeDefinitionProtocole::UDP;
    servent entree{};
    servent* trouve = nullptr;
    char tampon[1024];
    for (const char* proto : {udp ? "udp" : "tcp", udp ? "17" : "6"}) {
      if (getservbyname_r(nom.c_str(), proto, &entree, tampon, sizeof(tampon), &trouve) == 0 && trouve) break;
      trouve = nullptr;
    }
    if (!trouve) return VP_ServiceInconnu;
    nombre = ntohs(static_cast<uint16_t>(trouve->s_port));
  }
  if (nombre < 1 || nombre > 65535) return VP_Invalide;
  port = static_cast<int32_t>(nombre);
  return nombre <= 49151 ? VP_Reserve : VP_Accepte;
}

std::string TexteStatutConnexion(TypeStatutConnection statut) {
  switch (statut) {
    case AutoriseModif:
    case AutoriseModifRestreinte:
      return LireChaine(UtilitairesReseau_RS_ConnecteModification);
    case AutoriseConsult:
      return LireChaine(UtilitairesReseau_RS_ConnecteConsultation);
    case NonAutorise:
    case DemandeInvite:
    case DemandeAdmin:
      return LireChaine(UtilitairesReseau_RS_ConnexionEnCours);
    default:
      return {};
  }
}

}  // namespace korvo
