// IGestionParametresServiceWebAdmin: the web administration console's settings (its TCP port and whether it
// runs), kept in the section "PARAMETRESSERVICEWEBADMIN" of the application parameters file and reached through the
// extension registry (nil when not registered).
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

inline constexpr const char* SectionParametresServiceWebAdmin = "PARAMETRESSERVICEWEBADMIN";
inline constexpr const char* CleParametrePortTcpWebAdmin = "PORTTCP";
inline constexpr const char* CleParametreAdministrableWebAdmin = "ADMINISTRABLE";

class IGestionParametresServiceWebAdmin : public virtual IInterface {
  KORVO_INTERFACE(IGestionParametresServiceWebAdmin, "{86E83C3A-7180-4527-899C-116798504870}")
 public:
  // The port as stored ("PORTTCP"); empty when unset.
  virtual std::string GetPortTcp() = 0;
  virtual void SetPortTcp(const std::string& APort) = 0;
  // "ADMINISTRABLE": absent or 0 is false.
  virtual bool GetAdministrable() = 0;
  virtual void SetAdministrable(bool AValeur) = 0;

 protected:
  ~IGestionParametresServiceWebAdmin() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionParametresServiceWebAdmin, IGestionParametresServiceWebAdmin)

}  // namespace korvo
