// TEncodageSetOf: the text form of a set of byte, runs of members written "[1..3,7]".
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Reglages/Proprietes.h"

namespace korvo {

class TEncodageSetOf : public TClasseNonInstanciable {
 public:
  // Always true; the empty set gives "[]".
  static bool EncoderSetOfEnCHaine(std::string& AChaine, const TypeSetOfByte& ASetOf);
  // Clears the set, then reads "[a,b..c]" (blanks allowed around the pieces, numbers taken modulo 256);
  // false on a malformed text, the elements decoded before staying set.
  static bool DecoderChaineEnSetOf(std::string_view AChaine, TypeSetOfByte& ASetOf);
};

}  // namespace korvo
