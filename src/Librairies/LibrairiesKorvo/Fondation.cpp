#include "Librairies/LibrairiesKorvo/Fondation.h"

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/LibrairiesKorvo/Traductions/DictionnaireTraductions.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

void InitialiserFondation() {
  UneSeuleFois([] {
    plateforme::EnregistrerThreadPrincipal();
    // From here on every resource string is read through the translation dictionary.
    InitialiserTraductions();
  });
}

void FinaliserFondation() {
  // The running application goes first, then the messages still queued (with what they hold), then the
  // singletons.
  TInstanceApplicationKorvo::Liberer();
  if (plateforme::EstThreadPrincipal()) plateforme::TBoucleEvenements::Principale().Reinitialiser();
  TClasseFinalisable::FinaliserTout();
}

}  // namespace korvo
