// Deferred processing: ITraitementDiffere (one processing run later from the idle loop), TTraitementDiffere (the base
// class of one), IGestionTraitementDiffere (the queue and the commands that can be run by name) and its accessor; the
// command registry that stands for the application's menus (TElementMenu, TMenuCommandes). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class ITraitementDiffere : public virtual IInterface {
  KORVO_INTERFACE(ITraitementDiffere, "{3A9E1C62-74B5-4D08-8F13-C6B2E0D957A4}")
 public:
  // Runs it; whether it succeeded.
  virtual bool Executer() = 0;
  // Whether it may run now.
  virtual bool EstPret() = 0;

 protected:
  ~ITraitementDiffere() = default;
};

// One deferred processing: Executer and EstPret call the two virtual operations (ready unless overridden).
class TTraitementDiffere : public TObjetInterfacable, public virtual ITraitementDiffere {
  KORVO_CLASSE(TTraitementDiffere, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ITraitementDiffere)
 public:
  TTraitementDiffere() : TObjetInterfacable(true) {}
  bool Executer() final { return ExecuterTraitement(); }
  bool EstPret() final { return TraitementPret(); }

 protected:
  virtual bool ExecuterTraitement() = 0;
  virtual bool TraitementPret() { return true; }
};

// A handler given the sender (a menu item's click, a notification).
using TNotifyEventDiffere = std::function<void(TObjet* sender)>;

// A command of the application's menus: its name, click handler, enabled state and sub-commands (owned).
class TElementMenu : public TObjet {
  KORVO_CLASSE(TElementMenu, TObjet)
 public:
  explicit TElementMenu(std::string nom, TNotifyEventDiffere surClic = {}, bool active = true)
      : Nom(std::move(nom)), SurClic(std::move(surClic)), Active(active) {}
  TElementMenu* Ajouter(std::unique_ptr<TElementMenu> element) {
    SousElements.push_back(std::move(element));
    return SousElements.back().get();
  }

  std::string Nom;
  TNotifyEventDiffere SurClic;
  bool Active;
  std::vector<std::unique_ptr<TElementMenu>> SousElements;
};

// The menus of a window: its top-level commands.
class TMenuCommandes : public TObjet {
  KORVO_CLASSE(TMenuCommandes, TObjet)
 public:
  TElementMenu* Ajouter(std::unique_ptr<TElementMenu> element) {
    Elements.push_back(std::move(element));
    return Elements.back().get();
  }
  std::vector<std::unique_ptr<TElementMenu>> Elements;
};

class IGestionTraitementDiffere : public virtual IInterface {
  KORVO_INTERFACE(IGestionTraitementDiffere, "{E15B7D30-8C26-4A9F-B3D4-27A6F81C0E95}")
 public:
  // Registers every command of the menus, sub-commands after their command; a failure (a name already registered)
  // silently ends the registration of the rest of that branch.
  virtual void EnregistrerMenus(TMenuCommandes& menus) = 0;
  // Files the command under its name (not owned: it outlives the manager); a name already registered raises.
  virtual void AjouterMenu(TElementMenu* element) = 0;
  // Queues the handler with the sender, which is freed after the handler when `libererSender` (even when it raised).
  virtual bool AjouterNotification(TNotifyEventDiffere surNotification, TObjet* sender, bool libererSender) = 0;
  // False for an unknown name, a command without handler or a disabled one; a nil sender is the command itself.
  // Immediately: the handler runs now (false when it raised); otherwise it is queued (true).
  virtual bool ExecuterMenu(const std::string& nom, TObjet* sender, bool immediatement) = 0;
  virtual bool Ajouter(TRef<ITraitementDiffere> traitement) = 0;
  // Whether processings are waiting.
  virtual bool EnAttente() = 0;

 protected:
  ~IGestionTraitementDiffere() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionTraitementDiffere, IGestionTraitementDiffere)

}  // namespace korvo
