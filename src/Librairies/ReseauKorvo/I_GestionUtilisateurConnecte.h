// IGestionUtilisateurConnecte: the connected-user service of a data server: who the order being executed runs
// for. Registered in the extension registry by the server's composition; the planning base keeps it to find the
// connected user's copy.
#pragma once

#include <cstdint>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionUtilisateurConnecte : public virtual IInterface {
  KORVO_INTERFACE(IGestionUtilisateurConnecte, "{8C3E51A7-2F64-4B9D-A0E8-5D17C62B9F43}")
 public:
  // The article number, in the user base's user table, of the user of the current order; 0 when nobody.
  virtual uint32_t GetNumeroUtilisateur() = 0;

 protected:
  ~IGestionUtilisateurConnecte() = default;
};

}  // namespace korvo
