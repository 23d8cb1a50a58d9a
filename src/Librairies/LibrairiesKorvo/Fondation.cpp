#include "Fondation.h"

#include "ApplicationKorvo.h"
#include "ObjetInterfacable.h"
#include "ThreadPrincipal.h"

namespace korvo {

void InitialiserFondation() { plateforme::EnregistrerThreadPrincipal(); }

void FinaliserFondation() {
  // The running application goes first, then the singletons.
  TInstanceApplicationKorvo::Liberer();
  TClasseFinalisable::FinaliserTout();
}

}  // namespace korvo
