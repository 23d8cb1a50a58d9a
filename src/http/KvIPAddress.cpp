#include "http/KvIPAddress.h"

#include <arpa/inet.h>

#include <cstring>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/Erreur.h"

namespace korvo {

namespace {

bool Convertir(std::string_view texte, int32_t& adresse) {
  std::string sansBlancs;
  sansBlancs.reserve(texte.size());
  for (char c : texte)
    if (c != ' ' && c != '\t') sansBlancs += c;
  in_addr a{};
  // inet_pton takes four decimal octets only: no shorter forms, no octal or hexadecimal parts.
  if (inet_pton(AF_INET, sansBlancs.c_str(), &a) != 1) return false;
  std::memcpy(&adresse, &a.s_addr, sizeof adresse);
  return true;
}

}  // namespace

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AAdresse) { std::memcpy(&FAddress, AAdresse.data(), 4); }

std::unique_ptr<TIPAddress> TIPAddress::Any() { return std::make_unique<TIPAddress>(int32_t{0}); }
std::unique_ptr<TIPAddress> TIPAddress::Broadcast() { return Parse("255.255.255.255"); }
std::unique_ptr<TIPAddress> TIPAddress::Loopback() { return Parse("127.0.0.1"); }

std::unique_ptr<TIPAddress> TIPAddress::Parse(std::string_view AChaine) {
  int32_t adresse = 0;
  if (!Convertir(AChaine, adresse)) return nullptr;
  return std::make_unique<TIPAddress>(adresse);
}

bool TIPAddress::Parse(std::string_view AChaine, uint32_t& AIp_1, uint32_t& AIp_2, uint32_t& AIp_3, uint32_t& AIp_4) {
  AIp_1 = AIp_2 = AIp_3 = AIp_4 = 0;
  int32_t adresse = 0;
  if (!Convertir(AChaine, adresse)) return false;
  TypeAddressIPV4InBytes octets = TIPAddress(adresse).GetAddressBytes();
  AIp_1 = octets[0];
  AIp_2 = octets[1];
  AIp_3 = octets[2];
  AIp_4 = octets[3];
  return true;
}

TRef<IErreur> TIPAddress::TryParse(std::string_view AChaine) {
  std::string ignoree;
  return TryParse(AChaine, ignoree);
}

TRef<IErreur> TIPAddress::TryParse(std::string_view AChaine, std::string& AIPFormattee) {
  int32_t adresse = 0;
  if (Convertir(AChaine, adresse)) {
    AIPFormattee = EnChaine(adresse);
    return nullptr;
  }
  return TRef<IErreur>(CreerRef<TErreur>(Format(KvIPAddress_RS_AdresseInvalide, {AChaine})));
}

bool TIPAddress::Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2) {
  return AAdresse1 && AAdresse2 && AAdresse1->FAddress == AAdresse2->FAddress;
}

TypeAddressIPV4InBytes TIPAddress::GetAddressBytes() const {
  TypeAddressIPV4InBytes octets;
  std::memcpy(octets.data(), &FAddress, 4);
  return octets;
}

std::string TIPAddress::EnChaine(int32_t AAdresse) {
  in_addr a{};
  std::memcpy(&a.s_addr, &AAdresse, sizeof AAdresse);
  char texte[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &a, texte, sizeof texte);
  return texte;
}

uint32_t TIPAddress::EnOrdreHote() const { return ntohl(static_cast<uint32_t>(FAddress)); }

uint16_t TIPAddress::HostToNetworkOrder(uint16_t AValeur) { return __builtin_bswap16(AValeur); }
int32_t TIPAddress::HostToNetworkOrder(uint32_t AValeur) { return static_cast<int32_t>(__builtin_bswap32(AValeur)); }
int64_t TIPAddress::HostToNetworkOrder(int64_t AValeur) {
  return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(AValeur)));
}
uint16_t TIPAddress::NetworkToHostOrder(uint16_t AValeur) { return __builtin_bswap16(AValeur); }
int32_t TIPAddress::NetworkToHostOrder(uint32_t AValeur) { return static_cast<int32_t>(__builtin_bswap32(AValeur)); }
int64_t TIPAddress::NetworkToHostOrder(int64_t AValeur) {
  return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(AValeur)));
}

}  // namespace korvo
