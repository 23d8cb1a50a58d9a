// A message handler for the tests: every message (simple or with a delay) is kept as "title : message" and answered
// with `Reponse`. Push it on a registered TPileGestionMessageSimple.
#pragma once

#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"

namespace korvo::tests {

class TMessagesEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  KORVO_CLASSE(TMessagesEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  TMessagesEssai() : TObjetInterfacable(true) {}
  int32_t AfficherMessage(bool, const std::string& message, const std::string& titre, uint8_t, TypeBoutonsMessage,
                          TObjet*, bool, bool) override {
    Messages.push_back(titre + " : " + message);
    return Reponse;
  }
  int32_t AfficherMessageAvecDelai(const std::string& message, const std::string& titre, int32_t, uint8_t,
                                   TypeBoutonsMessage, bool) override {
    Messages.push_back(titre + " : " + message);
    return Reponse;
  }
  bool EstActif() override { return true; }
  std::vector<std::string> Messages;
  int32_t Reponse = mrYes;
};

}  // namespace korvo::tests
