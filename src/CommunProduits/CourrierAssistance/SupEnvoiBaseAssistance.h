// TCourrierAssistanceZK: the support request of this product: the customer reference, the application's version
// and name, the support address as the recipient; the SMTP test loop that opens the settings after each failure;
// Lancer without a base (the form's file panel hidden). The form is shown through the hook the screens register
// (IDemandeCourrierAssistance); without it nothing is sent. Main thread only.
#pragma once

#include <string>

#include "CommunProduits/CourrierAssistance/CourrierAssistance.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(SupEnvoiBaseAssistance, VerificationConnexion, "Vérification de la connexion au serveur de messagerie");
KORVO_RS(SupEnvoiBaseAssistance, EnvoiEnCours, "Envoi de l'e-mail en cours...");

// The form of the request, registered by the screens: shown modally, bound to the request in the mode (bit 0: the
// base fixed; bit 1: the capture panel shown; AChoixFichier false: the file panel hidden); true on "Envoyer".
class IDemandeCourrierAssistance : public virtual IInterface {
  KORVO_INTERFACE(IDemandeCourrierAssistance, "{5B3E8D41-27C6-4F1A-9D0B-8E64A2C1F735}")
 public:
  virtual bool Editer(TCourrierAssistance& ACourrier, int32_t AMode, bool AChoixFichier) = 0;
};
KORVO_ACCESSEUR_EXTENSION(GetDemandeCourrierAssistance, IDemandeCourrierAssistance)

class TCourrierAssistanceZK : public TCourrierAssistance {
 public:
  std::string GetVersionBase() const override { return {}; }
  // The base Init, then the application's version and name, the customer reference (none on this system: empty)
  // and the support address.
  void Init() override;
  // TestConnectionInternet until it succeeds, the settings dialog after each failure; false when it is cancelled.
  bool VerificationConnectionInternet();
  // The test loop, the form, the mail; true when it was sent.
  virtual bool Lancer();
};

}  // namespace korvo
