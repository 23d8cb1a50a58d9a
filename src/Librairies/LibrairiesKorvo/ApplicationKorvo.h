// TApplicationKorvo: the application object of every role, with its run template (guard, build, start, main
// loop, tear-down), its main loop on the platform event loop, its idle handler and its multicast events;
// TInstanceApplicationKorvo: the running application.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo::plateforme {
class TBoucleEvenements;
}

namespace korvo {

KORVO_RS(ApplicationKorvo, ApplicationNonInitialisee, "Korvo : Application non initialisée");

// Handlers of the application-closing notification.
using TNotifFermetureApplication = void();
// The idle-event signature (sender, done).
using TNotifInactivite = void(TObjet* sender, bool& fini);

// Not freed at zero: the running application is freed at the end of the process.
class TApplicationKorvo : public TObjetInterfacable {
  KORVO_CLASSE(TApplicationKorvo, TObjetInterfacable)
 public:
  TApplicationKorvo();
  ~TApplicationKorvo() override;

  // The object to register as IInformationApplication during the build; nil by default.
  virtual TRef<IInterface> CreerInformationApplication();
  // Shows a message (through the simple-message call; the title is not used).
  virtual void AfficherMessage(const std::string& titre, const std::string& message);
  // True makes Run do nothing.
  virtual bool NePasExecuter();
  // The run template; never raises.
  virtual void Run();
  // The build step: the roles call it first in their override.
  virtual void Initialiser();
  virtual void Demarrer();
  // The tear-down step: the roles call it last in their override.
  virtual void Terminer();
  virtual void BouclePrincipale();
  // What the loop does with an exception of one of its steps: EAbort is ignored, others are written to the
  // diagnostic journal. The loop goes on afterwards.
  virtual void GererException(const std::exception* exception);

  // Makes this object the running application unless one is set already.
  void DefinirCommeInstance();
  // The application's temporary folder (created, mode 0700, inside the program's private temporary folder),
  // ending with a path delimiter; empty when no private folder can be had.
  std::string GetRepertoireTemporaire();
  TRef<IInvocateurMultiple<TNotifFermetureApplication>> GetNotifFermetureApplication();
  // Fired once per main loop, after its first message, with this object as sender.
  const TRef<IInvocateurMultiple<TNotifyEvent>>& GetEvenementPremierMessage() const { return FPremierMessage; }
  TGestionnaireInvocateursMultiples& Evenements() { return *FEvenements; }

  const std::string& NomExecutable() const { return FNomExecutable; }
  int32_t NiveauImbrication() const { return FNiveauImbrication; }
  // While false, the idle handler does nothing (modal work inside idle work clears it for its duration).
  bool GetInactiviteActive() const { return FInactiviteActive; }
  void SetInactiviteActive(bool active) { FInactiviteActive = active; }
  // The role's idle step.
  TMethode<TNotifInactivite> OnIdle;
  // True while the main loop runs.
  bool EnCours() const { return FEnCours; }

  plateforme::TBoucleEvenements& Boucle();

 protected:
  void SetNomExecutable(std::string nom) { FNomExecutable = std::move(nom); }

 private:
  void GestionnaireInactivite(bool& fini);

  std::string FNomExecutable;
  int32_t FNiveauImbrication = 0;
  TRef<IInvocateurMultiple<TNotifyEvent>> FPremierMessage;
  bool FInactiviteActive = true;
  std::function<void(bool&)> FInactivitePrecedente;
  std::unique_ptr<TGestionnaireInvocateursMultiples> FEvenements;
  bool FEnCours = false;
};

class TInstanceApplicationKorvo : public TClasseNonInstanciable {
 public:
  // The running application, nullptr when none.
  static TApplicationKorvo* Instance();
  // First call wins; false when another application is already set.
  static bool Definir(TApplicationKorvo* application);
  // Clears and frees the running application (end of the process).
  static void Liberer();
};

// The running application; raises "Korvo : Application non initialisée" when none is set.
TApplicationKorvo& GetInstanceApplicationKorvo();

}  // namespace korvo
