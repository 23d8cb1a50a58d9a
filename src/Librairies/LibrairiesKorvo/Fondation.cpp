#include "Fondation.h"

#include "ObjetInterfacable.h"
#include "ThreadPrincipal.h"

namespace korvo {

void InitialiserFondation() { plateforme::EnregistrerThreadPrincipal(); }

void FinaliserFondation() { TClasseFinalisable::FinaliserTout(); }

}  // namespace korvo
