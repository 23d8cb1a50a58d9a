// TDeclOption: one option declared on a field of an option record (see OptionsWrapperRTTI.h).
#pragma once

#include <string_view>

namespace korvo {

// The field's name, its description, and the option's name when it is not the field's.
struct TDeclOption {
  std::string_view Champ;
  std::string_view Descr;
  std::string_view Nom = {};
};

}  // namespace korvo
