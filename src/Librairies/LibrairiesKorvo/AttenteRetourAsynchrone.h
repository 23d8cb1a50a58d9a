// The waiter of an asynchronous operation: the main thread keeps handling its messages until the operation's
// completion (on another thread) wakes it, or a cancel interrupts the wait.
#pragma once

#include <atomic>

#include "ChainesRessources.h"

#include "ObjetInterfacable.h"

namespace korvo {

KORVO_RS(AttenteRetourAsynchrone, TraitementInterrompu, "Le traitement a été interrompu.");

class IAttenteRetourAsynchrone : public virtual IInterface {
  KORVO_INTERFACE(IAttenteRetourAsynchrone, "{6D833844-7B19-415A-8A8E-41181CDF1B18}")
 public:
  // Disables (true) or enables again (false) the application's windows during the wait.
  virtual void BloquerFenetres(bool bloquer) = 0;
  // Main thread: raises EAbort "Le traitement a été interrompu." once interrupted; otherwise handles the
  // waiting messages, waiting for one when there is none, and returns.
  virtual void Attendre() = 0;
  // Any thread: wakes the main loop.
  virtual void Reveiller() = 0;
  // Any thread: the next Attendre raises; wakes the main loop.
  virtual void Interrompre() = 0;
};

class TAttenteRetourAsynchrone : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  KORVO_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
 public:
  TAttenteRetourAsynchrone() : TObjetInterfacable(true) {}
  // No windows on this platform yet: the list of disabled windows stays empty.
  void BloquerFenetres(bool) override {}
  void Attendre() override;
  void Reveiller() override;
  void Interrompre() override;

 private:
  std::atomic<bool> FInterrompu{false};
};

TRef<IAttenteRetourAsynchrone> CreerAttenteRetourAsynchrone();

}  // namespace korvo
