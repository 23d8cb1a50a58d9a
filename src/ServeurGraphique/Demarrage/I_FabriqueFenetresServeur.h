// IFabriqueFenetresServeur: what the windows module gives the server roles when a role is windowed (registered by the
// module once it is loaded): the skinned message handler, the display of the application's messages, the hints, the
// skin manager and the main windows of the data server and of the launcher. Headless nothing is registered and the
// roles use their headless answers. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"

namespace korvo {

class IGestionLienControleur;
class IInformationsMachineAEtats;
class IInterfaceMachineAEtats;
class IServeur;
class IServicesSystemePlanning;
struct TContexteVerbesLanceur;

class IFabriqueFenetresServeur : public virtual IInterface {
  KORVO_INTERFACE(IFabriqueFenetresServeur, "{E13FA08F-EBB1-4C41-905A-57E002E98BDF}")
 public:
  // The skinned simple-message handler, pushed on the message stack before the build.
  virtual TRef<IGestionMessageSimple> CreerGestionMessages() = 0;
  // The application's message (the chain's display operation): a trace window with the text.
  virtual void AfficherMessage(const std::string& titre, const std::string& message) = 0;
  // The hint manager installed over the whole application (once).
  virtual void InitialiserBulles() = 0;
  // The data server's skin manager: skin data 0 in "Menthe", 1 in "Souris", 4 in "Banquise"; registered as
  // IGestionSkin. `evenements` must outlive it.
  virtual void EnregistrerGestionSkin(TGestionnaireInvocateursMultiples& evenements) = 0;
  virtual void RetirerGestionSkin() = 0;
  // The data server's state-machine windows and dialogs (`informations` outlives them), the application's activity
  // then fed to the inactivity watcher.
  virtual std::unique_ptr<IInterfaceMachineAEtats> CreerInterfaceMachineAEtats(
      IInformationsMachineAEtats& informations) = 0;
  // The data server's main window (one), attached to the data-server module and the controller link, then shown;
  // `evenements` (the application's, on which the lock and the state machine notify) outlives it.
  virtual void CreerFenetrePrincipale(TGestionnaireInvocateursMultiples& evenements, IServeur* serveur,
                                      IGestionLienControleur* lien) = 0;
  // The main window detached and freed; nothing when there is none.
  virtual void LibererFenetrePrincipale() = 0;
  // The launcher's main window (one), attached to the controller link, its trace in the working folder, its caption
  // from the version text, its list's commands on `contexte` and `services`, then shown; `terminer` ends the launcher
  // (the window closed, a planning opened). Every reference outlives the window.
  virtual void CreerFenetreLanceur(TGestionnaireInvocateursMultiples& evenements, IGestionLienControleur* lien,
                                   const std::string& dossierTravail, const std::string& texteVersion,
                                   const TContexteVerbesLanceur* contexte, IServicesSystemePlanning* services,
                                   std::function<void()> terminer) = 0;
  // The launcher's window detached and freed; nothing when there is none.
  virtual void LibererFenetreLanceur() = 0;

 protected:
  ~IFabriqueFenetresServeur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetFabriqueFenetresServeur, IFabriqueFenetresServeur)

}  // namespace korvo
