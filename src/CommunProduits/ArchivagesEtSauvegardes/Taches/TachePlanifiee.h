// TCustomTachePlanifiee: the base of scheduled tasks, run by a timer of the main loop (own-timer mode) or by
// the application service TServiceTachesPlanifiees (service mode, per-thread lists kept by
// TStockageTachesPlanifieesParThread, reached through TSingletonTachesPlanifiees). Tasks, timers and the service
// run on the main thread (service mode: the thread that registered the task); no locks.
#pragma once

#include <cstdint>
#include <memory>

#include "CommunProduits/ArchivagesEtSauvegardes/Taches/I_TachePlanifiee.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ServiceKorvo.h"
#include "Librairies/LibrairiesKorvo/SingletonService.h"
#include "Librairies/LibrairiesKorvo/StockageDonnees.h"

namespace korvo {

KORVO_RS(TachesPlanifiees, TacheSansInterface, "Tâche n'implémentant pas ITachePlanifiee");
KORVO_RS(TachesPlanifiees, ErreurService, "Erreur de TServiceTachesPlanifiees");

class TCustomTachePlanifiee : public TObjetInterfacable, public virtual ITachePlanifiee {
  KORVO_CLASSE(TCustomTachePlanifiee, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITachePlanifiee)
 public:
  // A nil manager: the task makes and owns one. Service mode registers the task with
  // TSingletonTachesPlanifiees; otherwise the task has a disarmed timer of the main loop.
  TCustomTachePlanifiee(TGestionnaireInvocateursMultiples* AGestionnaire, bool AGereParService,
                        bool ALibererSiNonReference);
  ~TCustomTachePlanifiee() override;

  void ExecuterSiEcheance(TRef<IErreur>& AErreur) override;
  TDateTime GetDateDebut() override { return FDateDebut; }
  void SetDateDebut(TDateTime ADate) override;
  bool GetActive() override { return FActive; }
  // True arms the timer, false disarms it (own-timer mode).
  void SetActive(bool AActive) override;
  bool GetExecutionImmediate() override { return FExecutionImmediate; }
  void SetExecutionImmediate(bool AValeur) override;
  bool GetUneSeuleFois() override { return FUneSeuleFois; }
  void SetUneSeuleFois(bool AValeur) override;
  TypeDuree GetPeriode() override { return FPeriode; }
  void SetPeriode(TypeDuree APeriode) override { FPeriode = APeriode; }

  TDateTime GetDateProchaine() const { return FDateProchaine; }
  bool GetGereParService() const { return FGereParService; }
  TGestionnaireInvocateursMultiples* GetGestionnaire() const { return FGestionnaire; }
  // The listeners of the errors that the task's runs report (own-timer mode).
  TRef<IInvocateurMultiple<TErreurTachePlanifiee>> GetSurErreur();
  // The interval the timer was last armed with (ms), and whether it is armed.
  int64_t GetIntervalleMinuterie() const { return FIntervalle; }
  bool GetMinuterieArmee() const { return FMinuterie != 0; }

  // The timer's tick: runs a due occurrence, re-arms, hands a reported error to the listeners.
  void SurTimer();

 protected:
  // An Exception raised by Executer (ignored here).
  virtual void TraiterException(const Exception& E);
  // Arms the timer for the next occurrence (own-timer mode, active task with a first date).
  void Armer();
  void Desarmer();

 private:
  bool FPossedeGestionnaire = false;
  TGestionnaireInvocateursMultiples* FGestionnaire = nullptr;
  TDateTime FDateDebut;
  TDateTime FDateProchaine;
  bool FActive = false;
  bool FExecutionImmediate = false;
  bool FUneSeuleFois = false;
  TypeDuree FPeriode;
  uint64_t FMinuterie = 0;
  int64_t FIntervalle = 0;
  bool FGereParService;
};

// Each thread's list of tasks, the calling thread's list cached in a thread-local variable (not while the store
// is being destroyed).
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
  KORVO_CLASSE(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)
 public:
  TStockageTachesPlanifieesParThread(TObjet* proprietaire, bool possedeObjets);
  ~TStockageTachesPlanifieesParThread() override;
  TObjet* GetDonnees() override;

 private:
  uint64_t FGeneration;
  bool FEnDestruction = false;
};

// The application service that runs the due tasks of the calling thread's list.
class TServiceTachesPlanifiees : public TServiceObjets {
  KORVO_CLASSE(TServiceTachesPlanifiees, TServiceObjets)
 public:
  using TServiceObjets::TServiceObjets;
  // False for an object that does not implement ITachePlanifiee.
  bool Ajouter(TObjet* objet) override;
  bool Enlever(TObjet* objet) override;
  // Every task of the list in order; the errors gathered under "Erreur de TServiceTachesPlanifiees".
  void Executer(TRef<IErreur>& AErreur);

 protected:
  TRef<IInterface> Traiter() override;
};

class TSingletonTachesPlanifiees
    : public TSingletonServiceObjets<TSingletonTachesPlanifiees, TServiceTachesPlanifiees> {
 public:
  static TServiceTachesPlanifiees* CreerService();
  static constexpr TServicesApplication::TypeGenreService Genre = TServicesApplication::TypeGenreService::S_Defaut;
  static constexpr TServicesApplication::TypePriorite Priorite = TServicesApplication::TypePriorite::PS_2;
  static constexpr bool ActifALEnregistrement = true;
};

}  // namespace korvo
