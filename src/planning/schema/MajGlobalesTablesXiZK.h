// TMajGlobalesTablesXiZK: the registry of the planning schema's global table variables: the planning base in use
// (key 0), which GetBaseXiZK answers.
#pragma once

#include <cstdint>

#include "tables/MajGlobalesTablesXi.h"

namespace korvo {

// Create with Creer<> and hand to the list of bases (AjouterMajGlobales). Main thread only.
class TMajGlobalesTablesXiZK : public TMajGlobalesTablesXi {
  KORVO_CLASSE(TMajGlobalesTablesXiZK, TMajGlobalesTablesXi)
 public:
  // Key 0 receives the in-memory base of rank 0: the planning base in use when it is one, null otherwise.
  void MettreAJour(int32_t ACle, void* AValeur) override;

 protected:
  void Declarer() override;
};

}  // namespace korvo
