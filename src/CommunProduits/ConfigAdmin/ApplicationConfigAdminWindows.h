// TApplicationConfigAdminWindows: the configuration role ("CONFIG_ADMIN_WINDOWS <CAW1 line>"), here without
// display: it performs the request's service action and ends, its messages going to the headless handler; the
// screens' role derives from it and shows the form. LancerConfigAdminWindows: how the other roles ask for it.
#pragma once

#include <functional>
#include <string>

#include "CommunProduits/ConfigAdmin/ParamConfigAdminWindows.h"
#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo {

class TApplicationConfigAdminWindows : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationConfigAdminWindows, TApplicationKorvo)
 public:
  // An empty line is the request for every page with the program's name as title.
  explicit TApplicationConfigAdminWindows(std::string ALigne);

  // Registers the message stack, reads the line (its errors end the role through the run template), then
  // InitialiserFiche; when that answers false the application is asked to terminate.
  void Initialiser() override;
  void Terminer() override;

  const TypeParamConfigAdminWindows& Param() const { return FParam; }
  const std::string& Ligne() const { return FLigne; }

 protected:
  // The handler on which the message stack is built (headless: journal lines).
  virtual TRef<IGestionMessageSimple> CreerGestionMessages();
  // Applies the request; true when there is something to show. Headless: the service action when administrator
  // (and not GASW_Aucune), otherwise the read-only notice when pages were asked; always false.
  virtual bool InitialiserFiche(const TypeParamConfigAdminWindows& AParam);

 private:
  std::string FLigne;
  TypeParamConfigAdminWindows FParam;
  bool FPileEnregistree = false;
};

// Applies a request in the caller's process (no window: the service action or the read-only notice); false when
// nothing is left to show.
bool AppliquerConfigAdminSansAffichage(const TypeParamConfigAdminWindows& AParam);

// The tool in process, as the screens install it (the skinned form shown modally); without one the request is
// applied without display.
using TOuvrirConfigAdminEnProcessus = std::function<void(TObjet* AProprietaire, const TypeParamConfigAdminWindows&)>;
void InstallerConfigAdminEnProcessus(TOuvrirConfigAdminEnProcessus AOuvrir);

// Returns when the configuration is over. Not administrator, with a display and pkexec: the program again through
// pkexec with the argv (program, "CONFIG_ADMIN_WINDOWS", line), waited for (the owner's messages handled meanwhile
// when there is an owner); its exit code is not examined unless pkexec itself reports the elevation refused (126)
// or not authorised (127). Otherwise, or then, the tool in process, with the caller's rights. The proxy settings of
// the HTTP sessions are read again at the end.
void LancerConfigAdminWindows(TObjet* AProprietaire, const TypeParamConfigAdminWindows& AParam);

}  // namespace korvo
