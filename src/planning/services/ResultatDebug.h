// TResultatBaseContexteIncorrect: a service called on an article of the wrong kind, or with arguments that make no
// sense for it.
#pragma once

#include "planning/services/ResultatBase.h"

namespace korvo {

KORVO_RS(ResultatDebug, ErreurContexteIncorrect, "Contexte d'appel incorrect");

class TResultatBaseContexteIncorrect : public TResultat {
  KORVO_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)
 public:
  std::string GetTexte() override { return LireChaine(ResultatDebug_RS_ErreurContexteIncorrect); }
  bool EstErreur() override { return true; }
};

// Raises a new TResultatBaseContexteIncorrect.
[[noreturn]] void DeclencherContexteIncorrect();

void InitialiserResultatDebug();

}  // namespace korvo
