// TSuiviConnexionHttp: the tracking record that travels with each exchange (session and order numbers, the name of
// the call, the error and the message of a failed phase).
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/Objet.h"

namespace korvo {

class TSuiviConnexionHttp : public TObjet {
  KORVO_CLASSE(TSuiviConnexionHttp, TObjet)
 public:
  uint32_t NumeroSession = 0;
  uint32_t NumeroOrdre = 0;
  std::string NomAppel;
  std::string Erreur;
  std::string MessageException;

  void Init() {
    NumeroSession = 0;
    NumeroOrdre = 0;
    NomAppel.clear();
    Erreur.clear();
    MessageException.clear();
  }
};

}  // namespace korvo
