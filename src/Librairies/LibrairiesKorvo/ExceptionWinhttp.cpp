#include "Librairies/LibrairiesKorvo/ExceptionWinhttp.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

EExceptionWinhttp::EExceptionWinhttp(uint32_t code, std::string_view texte) : FCode(code) {
  if (code == 0) {
    SetMessage(LireChaine(ExceptionWinhttp_RS_EchecRequete));
    return;
  }
  std::string t = texte.empty() ? LireChaine(ExceptionWinhttp_RS_ErreurNonPrecisee) : std::string(texte);
  SetMessage(Format(ExceptionWinhttp_RS_EchecRequeteCode, {code, t}));
}

}  // namespace korvo
