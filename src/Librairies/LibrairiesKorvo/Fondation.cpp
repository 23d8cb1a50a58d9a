#include "Fondation.h"

#include "ApplicationKorvo.h"
#include "BoucleEvenements.h"
#include "ObjetInterfacable.h"
#include "ThreadPrincipal.h"
#include "Traductions/DictionnaireTraductions.h"

namespace korvo {

void InitialiserFondation() {
  plateforme::EnregistrerThreadPrincipal();
  // From here on every resource string is read through the translation dictionary.
  InitialiserTraductions();
}

void FinaliserFondation() {
  // The running application goes first, then the messages still queued (with what they hold), then the
  // singletons.
  TInstanceApplicationKorvo::Liberer();
  if (plateforme::EstThreadPrincipal()) plateforme::TBoucleEvenements::Principale().Reinitialiser();
  TClasseFinalisable::FinaliserTout();
}

}  // namespace korvo
