// TypeMotDePasseChiffre: a password held in its enciphered form (the enciphered bytes and the comparison mode), as
// the records that keep secrets store it; the enciphering and the comparisons belong to the user base's
// credentials.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

namespace korvo {

struct TypeMotDePasseChiffre {
  std::vector<uint8_t> FValeurChiffree;
  uint32_t FModeComparaison = 0;
  friend bool operator==(const TypeMotDePasseChiffre&, const TypeMotDePasseChiffre&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMotDePasseChiffre, (), (FValeurChiffree, FModeComparaison))

}  // namespace korvo
