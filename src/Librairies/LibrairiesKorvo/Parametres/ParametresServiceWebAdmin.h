// TParametresServiceWebAdmin: the web console's settings in the section "PARAMETRESSERVICEWEBADMIN" (version 1) of
// the application parameters file: "ADMINISTRABLE" ("1", written only when true) and "PORTTCP" (the port as text).
// Each setter rewrites the section and saves the file. Main thread.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Parametres/I_GestionParametresServiceWebAdmin.h"
#include "Librairies/LibrairiesKorvo/Parametres/I_PersistanceParametresApplicatif.h"

namespace korvo {

class TParametresServiceWebAdmin : public TObjetInterfacable, public virtual IGestionParametresServiceWebAdmin {
  KORVO_CLASSE(TParametresServiceWebAdmin, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)
 public:
  // Reads the section (false and empty when missing; "ADMINISTRABLE" true only for an integer other than 0).
  explicit TParametresServiceWebAdmin(IPersistanceParametresApplicatif* APersistance);

  std::string GetPortTcp() override { return FPortTcp; }
  void SetPortTcp(const std::string& APort) override;
  bool GetAdministrable() override { return FAdministrable; }
  void SetAdministrable(bool AValeur) override;

 private:
  void Lire();
  void Enregistrer();
  TRef<IPersistanceParametresApplicatif> FPersistance;
  bool FAdministrable = false;
  std::string FPortTcp;
};

}  // namespace korvo
