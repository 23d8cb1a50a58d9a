#include "Librairies/LibrairiesKorvo/AttenteRetourAsynchrone.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

void TAttenteRetourAsynchrone::Attendre() {
  plateforme::VerifierThreadPrincipal();
  if (FInterrompu.load()) throw EAbort(AttenteRetourAsynchrone_RS_TraitementInterrompu);
  auto& boucle = plateforme::TBoucleEvenements::Principale();
  // Waits for a message rather than spinning: the completion's Reveiller is one.
  if (!boucle.TraiterUnMessage()) boucle.AttendreUnMessage();
  boucle.TraiterMessagesEnAttente();
}

void TAttenteRetourAsynchrone::Reveiller() { plateforme::TBoucleEvenements::Principale().Reveiller(); }

void TAttenteRetourAsynchrone::Interrompre() {
  FInterrompu.store(true);
  Reveiller();
}

TRef<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone() {
  return TRef<IAttenteRetourAsynchrone>(CreerRef<TAttenteRetourAsynchrone>());
}

}  // namespace korvo
