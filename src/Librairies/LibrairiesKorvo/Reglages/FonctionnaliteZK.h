// TFonctionnaliteZK: the product's feature switches, some of which the developer options force on.
#pragma once

#include "Librairies/LibrairiesKorvo/Reglages/PaysEdition.h"

namespace korvo {

class TFonctionnaliteZK {
 public:
  // Reservation requests off, light panel off, HTML publication follow-up on, the edition's country.
  TFonctionnaliteZK();

  TypePaysDistribution GetVersionPays() const { return FVersionPays; }
  void SetVersionPays(TypePaysDistribution AValeur) { FVersionPays = AValeur; }
  // On when the developer option "AvecDemandeReservation" is set, else the switch.
  bool GetGestionDemandeReservation() const;
  void SetGestionDemandeReservation(bool AValeur) { FGestionDemandeReservation = AValeur; }
  // On when the developer option "AvecPanneauLumineux" or the switch is.
  bool GetGestionPanneauLumineux() const;
  void SetGestionPanneauLumineux(bool AValeur) { FGestionPanneauLumineux = AValeur; }
  bool GetObligationSuiviPublicationHTML() const { return FObligationSuiviPublicationHTML; }
  void SetObligationSuiviPublicationHTML(bool AValeur) { FObligationSuiviPublicationHTML = AValeur; }

 private:
  TypePaysDistribution FVersionPays;
  bool FGestionDemandeReservation = false;
  bool FGestionPanneauLumineux = false;
  bool FObligationSuiviPublicationHTML = true;
};

}  // namespace korvo
