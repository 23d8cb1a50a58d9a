// IServiceJetonServeurDonnees: the controller's issue of a data server's credential to an administrator of that
// planning (the launcher, when it opens a planning or installs its system service: the data server then logs in
// with its own credential, never with the administrator's password). A new credential revokes the former one.
// Reached through the service proxies of the interlocutor of kind 8 (the controller). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(ServiceJetonServeurDonnees, AdministrateurSeul,
         "Seul un administrateur de ce planning peut obtenir le jeton de son serveur de données.");

class IServiceJetonServeurDonnees : public virtual IInterface {
  KORVO_INTERFACE(IServiceJetonServeurDonnees, "{7E2C5A14-93B0-4D6F-A1E8-2F4B6C8D0E95}")
 public:
  // The data server's new credential, in clear (64 hexadecimal digits): shown once, to be kept sealed.
  virtual void EmettreJeton(uint32_t ANumeroServeurDonnees, std::string& AJeton) = 0;

 protected:
  ~IServiceJetonServeurDonnees() = default;
};
KORVO_INVOCABLE(IServiceJetonServeurDonnees, (EmettreJeton, ANumeroServeurDonnees, out AJeton));

// The generic proxy of the service, so that a proxy array received from the controller makes it again.
void DeclarerProxyServiceJetonServeurDonnees();
// The service of the interlocutor of kind 8; nil when it has none.
TRef<IServiceJetonServeurDonnees> ServiceJetonServeurDonnees();

}  // namespace korvo
