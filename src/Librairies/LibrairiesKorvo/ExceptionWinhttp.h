// EExceptionWinhttp: failures of the web client and of URL handling, with the client library's code.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(ExceptionWinhttp, EchecRequete, "Échec de la requête http");
KORVO_RS(ExceptionWinhttp, EchecRequeteCode, "Échec de la requête http (0x%0:.8x) : %1:s");
KORVO_RS(ExceptionWinhttp, ErreurNonPrecisee, "Erreur non précisée.");

class EExceptionWinhttp : public Exception {
  KORVO_CLASSE(EExceptionWinhttp, Exception)
 public:
  EExceptionWinhttp() = default;
  // Code 0: the generic failure; otherwise the code with its text ("Erreur non précisée." when empty).
  EExceptionWinhttp(uint32_t code, std::string_view texte = {});
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode = 0;
};

}  // namespace korvo
