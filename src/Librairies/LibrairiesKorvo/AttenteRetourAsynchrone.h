// The waiter of an asynchronous operation: the main thread keeps handling its messages until the operation's
// completion (on another thread) wakes it, or a cancel interrupts the wait.
#pragma once

#include <atomic>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

#include "Librairies/LibrairiesKorvo/I_AttenteRetourAsynchrone.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

KORVO_RS(AttenteRetourAsynchrone, TraitementInterrompu, "Le traitement a été interrompu.");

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
