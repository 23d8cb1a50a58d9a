// The data server's link to the product's controller: the module that owns the controller client
// (IGestionLienControleur) and the stored settings of the connection (IParametresLienControleur), each registered
// under its own interface by the composition root. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/ReseauKorvo/KvClient.h"

namespace korvo {

class IGestionLienControleur : public virtual IInterface {
  KORVO_INTERFACE(IGestionLienControleur, "{1CA1DE81-07A3-412E-A08B-5738ACCD3409}")
 public:
  virtual TKvClient& Client() = 0;
  // The state machine the link keeps (nil: none).
  virtual TRef<IInterface> GetMachineAEtats() = 0;
  virtual void SetMachineAEtats(IInterface* machine) = 0;

 protected:
  ~IGestionLienControleur() = default;
};

class IParametresLienControleur : public virtual IInterface {
  KORVO_INTERFACE(IParametresLienControleur, "{8669A94B-61E7-4A58-B7D4-A9E43FFCA5F8}")
 public:
  // The stored settings (the defaults when none are stored).
  virtual TParametresConnexionControleur Lire() = 0;
  // Stored (the file replaced whole) and given to the client; raises Exception when they cannot be stored.
  virtual void Ecrire(const TParametresConnexionControleur& parametres) = 0;

 protected:
  ~IParametresLienControleur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionLienControleur, IGestionLienControleur)
KORVO_ACCESSEUR_EXTENSION(GetParametresLienControleur, IParametresLienControleur)

}  // namespace korvo
