// The instanciator that network order classes attach to their meta-information: it creates an order through the
// class's default constructor (no interlocutor), so that a receiver re-creates an order from its class name.
#pragma once

#include "serialisation/Instanciateur.h"

namespace korvo {

class TInstanciateurOrdreReseau : public TInstanciateurParDefaut {
  KORVO_CLASSE(TInstanciateurOrdreReseau, TInstanciateurParDefaut)
 public:
  using TInstanciateurParDefaut::TInstanciateurParDefaut;
};

}  // namespace korvo
