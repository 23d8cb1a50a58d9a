// IVerrouillageAdministrationAuthentification: the lock that puts the server window's administration behind a new
// identification, closed by hand or after a delay without activity. The application shell implements and registers
// it; the window's button operations come with the window. Main thread only.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IVerrouillageAdministrationAuthentification : public virtual IInterface {
  KORVO_INTERFACE(IVerrouillageAdministrationAuthentification, "{93865882-AA0F-4021-8D62-758556098E53}")
 public:
  virtual bool EstVerrouille() = 0;
  virtual void SetVerrouille(bool verrouille) = 0;
  // The delay without activity before the lock closes, in seconds.
  virtual uint32_t GetDelai() = 0;
  // Stores the delay and starts the countdown; whether it started.
  virtual bool SetDelai(uint32_t secondes) = 0;
  // True starts the countdown, false stops it.
  virtual void ControlerDecompte(bool actif) = 0;
  // When the lock is planned to close.
  virtual TDateTime GetHeureVerrouillage() = 0;

 protected:
  ~IVerrouillageAdministrationAuthentification() = default;
};

// Nil until the application shell registers it.
KORVO_ACCESSEUR_EXTENSION(GetVerrouillageAdministrationAuthentification, IVerrouillageAdministrationAuthentification)

}  // namespace korvo
