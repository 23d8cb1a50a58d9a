// TCmdLine: the command line's ordinary arguments (up to a "--" marker), switches written "-Nom" or "/Nom"
// with the following argument as value, and the arguments after the marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class TCmdLine : public TClasseNonInstanciable {
 public:
  // The arguments, program path first. Until set, they are read from the process's own command line.
  static void DefinirArguments(std::vector<std::string> arguments);
  // The number of arguments before the first "--" (all of them when there is none), program path excluded.
  static int32_t ParamCount();
  // The argument at a position (0 is the program path) up to ParamCount; empty beyond.
  static std::string ParamStr(int32_t position);
  // The argument at the position is "-" or "/" followed by the switch, exactly (case-sensitive).
  static bool IemeParametreEst(int32_t position, std::string_view commutateur);
  // The argument that follows the switch's first occurrence (empty when the switch is the last ordinary
  // argument); false, value unchanged, when the switch is absent.
  static bool ValeurParam(std::string_view commutateur, std::string& valeur);
  // The arguments after the "--" marker, in order.
  static std::vector<std::string> ParamsDbg();
};

}  // namespace korvo
