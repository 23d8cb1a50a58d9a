#include "bases/NetSessionDeTravail.h"

namespace korvo {

TNetSessionDeTravail::TNetSessionDeTravail(TNetBase* base, IControleBase* controle)
    : FBase(base),
      FControle(controle),
      FInvocateur(CreerRef<TObjInvocateurMultiplePtrMethode<void(TNetBase*, int32_t)>>()) {}

void TNetSessionDeTravail::Actualiser(bool modifiee) {
  if (modifiee && !FOuverte && PeutOuvrir()) {
    FOuverte = true;
    FInvocateur->Invoquer(FBase, EST_Ouverture);
  } else if (!modifiee && FOuverte) {
    FOuverte = false;
    FInvocateur->Invoquer(FBase, EST_Fermeture);
  }
}

}  // namespace korvo
