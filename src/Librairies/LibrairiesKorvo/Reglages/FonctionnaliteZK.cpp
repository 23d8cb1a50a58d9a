#include "Reglages/FonctionnaliteZK.h"

#include "Reglages/OptionsWrapperDebug.h"

namespace korvo {

TFonctionnaliteZK::TFonctionnaliteZK() : FVersionPays(GetPaysEdition()) {}

bool TFonctionnaliteZK::GetGestionDemandeReservation() const {
  return OptionsDebugZK().AvecDemandeReservation || FGestionDemandeReservation;
}

bool TFonctionnaliteZK::GetGestionPanneauLumineux() const {
  return OptionsDebugZK().AvecPanneauLumineux || FGestionPanneauLumineux;
}

}  // namespace korvo
