// TCustomCodage: random codes drawn from alphabets without look-alike characters.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TCustomCodage : public TClasseNonInstanciable {
 public:
  static constexpr const char* AlphabetMajuscules = "ABCDEFHJKMNPQRSTUVWXYZ";
  static constexpr const char* AlphabetChiffres = "2345789";
  static constexpr const char* AlphabetMinuscules = "abcdefhjkmnpqrstuvwxyz";

  // `nombre` characters drawn uniformly (the system's random source) from the upper-case letters, followed in the
  // alphabet by the digits and then the lower-case letters when asked. Without repetition (when asked and the
  // count is below the alphabet's length) no character occurs twice. A count of 0 or less gives an empty text.
  static std::string GetRandomString(int32_t nombre, bool sansRepetition, bool avecMinuscules, bool avecChiffres);
};

}  // namespace korvo
