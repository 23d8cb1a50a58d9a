// IAttenteRetourAsynchrone: the waiter through which the main thread keeps running while an operation of another
// thread completes (the web client's asynchronous requests use it).
#pragma once

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IAttenteRetourAsynchrone : public virtual IInterface {
  KORVO_INTERFACE(IAttenteRetourAsynchrone, "{6D833844-7B19-415A-8A8E-41181CDF1B18}")
 public:
  // True disables the application's enabled top-level windows, false enables them again.
  virtual void BloquerFenetres(bool bloquer) = 0;
  // Main thread: raises EAbort "Le traitement a été interrompu." once interrupted, otherwise processes the
  // pending messages and returns.
  virtual void Attendre() = 0;
  // Any thread: wakes the main thread's loop.
  virtual void Reveiller() = 0;
  // Any thread: the next Attendre raises.
  virtual void Interrompre() = 0;
};

}  // namespace korvo
