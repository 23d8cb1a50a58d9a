// An order-preserving 32-bit key of a record: an integer field of at most 32 bits read in place, so that searches
// order records by comparing keys and read the records themselves only when two keys are equal.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace korvo {

struct TCleOrdonnee {
  int32_t Offset = 0;
  uint8_t Taille = 0;  // 1, 2 or 4 bytes; 0 for a comparison without key
  bool Signe = false;
  bool Inverse = false;  // descending order
  // Equal keys mean records that compare equal at every level (the comparison looks at this field only).
  bool Entiere = false;
  // Equal keys mean records that compare equal at level 1 (the field is the comparison's first).
  bool PremierNiveau = false;

  explicit operator bool() const { return Taille != 0; }

  // The key of a field of type F of a record type R, ascending or descending.
  template <class R, class F>
  static TCleOrdonnee De(F R::*champ, bool entiere, bool inverse = false) {
    static_assert(sizeof(F) <= 4 && (std::is_integral_v<F> || std::is_enum_v<F>));
    alignas(R) static const unsigned char place[sizeof(R)] = {};
    const R* r = reinterpret_cast<const R*>(place);
    TCleOrdonnee c;
    c.Offset = static_cast<int32_t>(reinterpret_cast<const char*>(&(r->*champ)) - reinterpret_cast<const char*>(r));
    c.Taille = sizeof(F);
    using Entier = typename std::conditional_t<std::is_enum_v<F>, std::underlying_type<F>, std::type_identity<F>>::type;
    c.Signe = std::is_signed_v<Entier>;
    c.Inverse = inverse;
    c.Entiere = entiere;
    c.PremierNiveau = true;
    return c;
  }

  // Unsigned order of the keys equals the field's order (reversed when descending).
  uint32_t Lire(const void* enregistrement) const {
    const char* p = static_cast<const char*>(enregistrement) + Offset;
    uint32_t v = 0;
    switch (Taille) {
      case 1: {
        uint8_t x;
        std::memcpy(&x, p, 1);
        v = Signe ? static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(x))) ^ 0x80000000u : x;
        break;
      }
      case 2: {
        uint16_t x;
        std::memcpy(&x, p, 2);
        v = Signe ? static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(x))) ^ 0x80000000u : x;
        break;
      }
      case 4:
        std::memcpy(&v, p, 4);
        if (Signe) v ^= 0x80000000u;
        break;
      default:
        return 0;
    }
    return Inverse ? ~v : v;
  }
  // Whether equal keys decide a comparison over `niveau` fields (all when niveau <= 0).
  bool Decide(int32_t niveau) const { return Taille != 0 && (Entiere || (niveau == 1 && PremierNiveau)); }
};

}  // namespace korvo
