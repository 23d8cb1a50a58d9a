// Test components registered in the extension dictionary for a scope, unregistered on every way out; and the message
// of the exception a call raises.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo::tests {

class TEnregistrementsEssai {
 public:
  TEnregistrementsEssai(std::initializer_list<std::pair<TGUID, IInterface*>> composants) {
    for (const auto& [guid, objet] : composants) {
      TSingletonDictionnaireExtensions::AjouterExtension(guid, objet);
      FGuids.push_back(guid);
    }
  }
  TEnregistrementsEssai(const TGUID& guid, IInterface* objet) : TEnregistrementsEssai({{guid, objet}}) {}
  ~TEnregistrementsEssai() {
    for (const TGUID& guid : FGuids) TSingletonDictionnaireExtensions::SupprimerExtension(guid);
  }
  TEnregistrementsEssai(const TEnregistrementsEssai&) = delete;
  TEnregistrementsEssai& operator=(const TEnregistrementsEssai&) = delete;

 private:
  std::vector<TGUID> FGuids;
};

// The message of the exception `appel` raises, or "(aucune faute)".
inline std::string MessageFaute(const std::function<void()>& appel) {
  try {
    appel();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(aucune faute)";
}

}  // namespace korvo::tests
