// TKvFactoryGUID: new GUIDs as values, registry texts and hexadecimal texts.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Guid.h"

namespace korvo {

class TKvFactoryGUID {
 public:
  TKvFactoryGUID() = delete;
  static TGUID CreateTGUID() { return TGUID::Nouveau(); }
  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
  static std::string CreateGUID() { return CreateTGUID().EnChaine(); }
  // The 16 bytes as they lie in memory, 32 upper-case hexadecimal characters.
  static std::string CreateGUIDHexa();
};

}  // namespace korvo
