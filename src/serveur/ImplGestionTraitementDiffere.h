// TGestionTraitementDiffere: the queue of deferred processings, run one per idle step of the main loop (in queueing
// order; a processing not ready holds the queue) through its application service TServiceTraitementDiffere (idle
// kind, first priority), and the commands it can run by name, at once or deferred (TTraitementDiffereMenu);
// TTraitementDiffereNotifyEvent defers a handler with its sender. Main thread only: queueing and running happen in
// the main loop, and a processing may queue others, which run at later steps.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/ServiceKorvo.h"
#include "serveur/I_GestionTraitementDiffere.h"

namespace korvo {

KORVO_RS(ImplGestionTraitementDiffere, MenuDejaEnregistre, "La commande %s est déjà enregistrée");

class TTraitementDiffereMenu : public TObjetInterfacable, public virtual ITraitementDiffere {
  KORVO_CLASSE(TTraitementDiffereMenu, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITraitementDiffere)
 public:
  TTraitementDiffereMenu(TElementMenu* element, TObjet* sender)
      : TObjetInterfacable(true), FElement(element), FSender(sender) {}
  // The command's handler with the sender; false when it raised.
  bool Executer() override;
  bool EstPret() override { return true; }

 private:
  TElementMenu* FElement;
  TObjet* FSender;
};

class TTraitementDiffereNotifyEvent : public TObjetInterfacable, public virtual ITraitementDiffere {
  KORVO_CLASSE(TTraitementDiffereNotifyEvent, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITraitementDiffere)
 public:
  TTraitementDiffereNotifyEvent(TNotifyEventDiffere surNotification, TObjet* sender, bool libererSender)
      : TObjetInterfacable(true),
        FSurNotification(std::move(surNotification)),
        FSender(sender),
        FLibererSender(libererSender) {}
  // Freed unrun: a sender to free is freed all the same.
  ~TTraitementDiffereNotifyEvent() override;
  // The handler with the sender (false when it raised), then the sender freed when asked.
  bool Executer() override;
  bool EstPret() override { return true; }

 private:
  void LibererSender();

  TNotifyEventDiffere FSurNotification;
  TObjet* FSender;
  bool FLibererSender;
};

class TGestionTraitementDiffere;

// Always active, never invoked only once (its setters do nothing); each invocation runs one step of the queue and
// answers whether the queue is then empty.
class TServiceTraitementDiffere : public TObjetInterfacable, public virtual IServiceKorvo {
  KORVO_CLASSE(TServiceTraitementDiffere, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceKorvo)
 public:
  explicit TServiceTraitementDiffere(TGestionTraitementDiffere* gestion)
      : TObjetInterfacable(true), FGestion(gestion) {}
  std::string GetNom() override { return "TServiceTraitementDiffere"; }
  bool GetServiceActif() override { return true; }
  void SetServiceActif(bool) override {}
  bool GetInvoquerUneSeuleFois() override { return false; }
  void SetInvoquerUneSeuleFois(bool) override {}
  bool Invoquer() override;

 private:
  TGestionTraitementDiffere* FGestion;
};

class TGestionTraitementDiffere : public TObjetInterfacable, public virtual IGestionTraitementDiffere {
  KORVO_CLASSE(TGestionTraitementDiffere, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionTraitementDiffere)
 public:
  // Registers its service among the application's idle services, first priority, active.
  TGestionTraitementDiffere();
  // Takes its service out of the application services; the processings left are freed unrun.
  ~TGestionTraitementDiffere() override;

  void EnregistrerMenus(TMenuCommandes& menus) override;
  void AjouterMenu(TElementMenu* element) override;
  bool AjouterNotification(TNotifyEventDiffere surNotification, TObjet* sender, bool libererSender) override;
  bool ExecuterMenu(const std::string& nom, TObjet* sender, bool immediatement) override;
  bool Ajouter(TRef<ITraitementDiffere> traitement) override;
  bool EnAttente() override { return !FFile.empty(); }

  // One step: the first processing, when ready, leaves the queue and runs (its result ignored). Whether the queue
  // is then empty.
  bool EtapeSuivante();
  IServiceKorvo* Service() const { return FService.get(); }

 private:
  void EnregistrerElements(const std::vector<std::unique_ptr<TElementMenu>>& elements);

  std::map<std::string, TElementMenu*> FMenus;
  std::deque<TRef<ITraitementDiffere>> FFile;
  TRef<IServiceKorvo> FService;
};

}  // namespace korvo
