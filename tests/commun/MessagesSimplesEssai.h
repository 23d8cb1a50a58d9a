// A simple-message handler for tests, registered on a message stack for its life: it answers every message with the
// queued results (yes when none) and keeps the texts and titles; `Action`, when set, answers instead (an operator
// that acts on what the message asks).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo::tests {

class TMessagesSimplesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesSimplesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesSimplesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    Messages.push_back(message);
    Titres.push_back(titre);
    if (Action) return Action(message);
    if (Reponses.empty()) return mrYes;
    const int32_t r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t, uint8_t,
                                   TypeBoutonsMessage, bool) override {
    Messages.push_back(message);
    Titres.push_back(titre);
    return 0;
  }
  bool EstActif() override { return true; }

  std::vector<std::string> Messages;
  std::vector<std::string> Titres;
  std::vector<int32_t> Reponses;
  std::function<int32_t(const std::string&)> Action;
};

// Registers a message stack holding the handler; removes it at the end.
class TPileMessagesEssai {
 public:
  TPileMessagesEssai()
      : FPile(CreerRef<TPileGestionMessageSimple>(static_cast<IGestionMessageSimple*>(Messages.get()))) {
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       static_cast<IPileGestionMessageSimple*>(FPile.get()));
  }
  ~TPileMessagesEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID); }
  TPileMessagesEssai(const TPileMessagesEssai&) = delete;
  TPileMessagesEssai& operator=(const TPileMessagesEssai&) = delete;

  TRef<TMessagesSimplesEssai> Messages{CreerRef<TMessagesSimplesEssai>()};

 private:
  TRef<TPileGestionMessageSimple> FPile;
};

}  // namespace korvo::tests
