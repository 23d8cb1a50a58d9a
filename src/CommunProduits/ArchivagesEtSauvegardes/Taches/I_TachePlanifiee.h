// ITachePlanifiee: a periodic job (first date, period, active, run once) run on the main thread when its next
// occurrence is due; TErreurTachePlanifiee: the listeners of the errors a task reports. Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "serialisation/Erreur.h"
#include "serialisation/Valeurs/Duree.h"

namespace korvo {

class ITachePlanifiee : public virtual IInterface {
  KORVO_INTERFACE(ITachePlanifiee, "{F1DF3CB4-DF40-464E-8101-F9A0A39EEBBA}")
 public:
  // Runs the task when an occurrence is due.
  virtual void ExecuterSiEcheance(TRef<IErreur>& AErreur) = 0;
  virtual TDateTime GetDateDebut() = 0;
  // Also sets the next date.
  virtual void SetDateDebut(TDateTime ADate) = 0;
  virtual bool GetActive() = 0;
  virtual void SetActive(bool AActive) = 0;
  virtual bool GetExecutionImmediate() = 0;
  // True: run once, now.
  virtual void SetExecutionImmediate(bool AValeur) = 0;
  virtual bool GetUneSeuleFois() = 0;
  virtual void SetUneSeuleFois(bool AValeur) = 0;
  virtual TypeDuree GetPeriode() = 0;
  virtual void SetPeriode(TypeDuree APeriode) = 0;
  // The work of the task.
  virtual void Executer(TRef<IErreur>& AErreur) = 0;

 protected:
  ~ITachePlanifiee() = default;
};

using TErreurTachePlanifiee = void(ITachePlanifiee* ATachePlanifiee, IErreur* AErreur);

}  // namespace korvo
