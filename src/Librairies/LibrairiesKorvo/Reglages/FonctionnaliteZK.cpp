#include "Librairies/LibrairiesKorvo/Reglages/FonctionnaliteZK.h"

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapperDebug.h"

namespace korvo {

TFonctionnaliteZK::TFonctionnaliteZK() : FVersionPays(GetPaysEdition()) {}

bool TFonctionnaliteZK::GetGestionDemandeReservation() const {
  return OptionsDebugZK().AvecDemandeReservation || FGestionDemandeReservation;
}

bool TFonctionnaliteZK::GetGestionPanneauLumineux() const {
  return OptionsDebugZK().AvecPanneauLumineux || FGestionPanneauLumineux;
}

}  // namespace korvo
