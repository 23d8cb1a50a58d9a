#include "Librairies/LibrairiesKorvo/CommutateurService.h"

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"

namespace korvo {

bool CommutateurService() {
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    const std::string p = TCmdLine::ParamStr(i);
    if (p.size() > 1 && (p[0] == '-' || p[0] == '/') && EgalesSansCasse(std::string_view(p).substr(1), "svc"))
      return true;
  }
  return false;
}

}  // namespace korvo
