// TIPAddress: an IPv4 address value (network byte order) with parsing, formatting and byte-order helpers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IErreur;

KORVO_RS(KvIPAddress, AdresseInvalide, "la chaîne %s n'est pas une adresse valide");

// The four bytes of an address, first octet first.
using TypeAddressIPV4InBytes = std::array<uint8_t, 4>;

class TIPAddress {
 public:
  explicit TIPAddress(const TypeAddressIPV4InBytes& AAdresse);
  // The address in network byte order.
  explicit TIPAddress(int32_t AAdresse) : FAddress(AAdresse) {}

  static std::unique_ptr<TIPAddress> Any();
  static std::unique_ptr<TIPAddress> Broadcast();
  static std::unique_ptr<TIPAddress> Loopback();

  // Every blank removed, then only a dotted quad of decimal octets parses; nullptr otherwise.
  static std::unique_ptr<TIPAddress> Parse(std::string_view AChaine);
  // The four octets in text order; false with four zeros when the text does not parse.
  static bool Parse(std::string_view AChaine, uint32_t& AIp_1, uint32_t& AIp_2, uint32_t& AIp_3, uint32_t& AIp_4);
  // Nil when the text parses (AIPFormattee is then its dotted form); else an error naming the text.
  [[nodiscard]] static TRef<IErreur> TryParse(std::string_view AChaine);
  [[nodiscard]] static TRef<IErreur> TryParse(std::string_view AChaine, std::string& AIPFormattee);

  // Both present and the same address.
  static bool Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2);

  bool IsLoopback() const { return GetAddressBytes()[0] == 127; }
  TypeAddressIPV4InBytes GetAddressBytes() const;
  std::string ToString() const { return EnChaine(FAddress); }
  // Dotted form of a network-order value.
  static std::string EnChaine(int32_t AAdresse);

  int32_t Address() const { return FAddress; }
  int32_t AddressFamily() const { return FAddressFamily; }
  // The address as an unsigned number in host order, so that addresses order like their dotted text.
  uint32_t EnOrdreHote() const;

  // Byte swaps (host order is little-endian on the machines this runs on).
  static uint16_t HostToNetworkOrder(uint16_t AValeur);
  static int32_t HostToNetworkOrder(uint32_t AValeur);
  static int64_t HostToNetworkOrder(int64_t AValeur);
  static uint16_t NetworkToHostOrder(uint16_t AValeur);
  static int32_t NetworkToHostOrder(uint32_t AValeur);
  static int64_t NetworkToHostOrder(int64_t AValeur);

 private:
  int32_t FAddress = 0;
  int32_t FAddressFamily = 2;  // AF_INET
};

}  // namespace korvo
