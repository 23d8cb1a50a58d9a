// The planning base in use for the routines that work on the current base (cursors, protection tests), while the
// object lives.
#pragma once

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/MajGlobalesTablesXiZK.h"

namespace korvo::tests {

struct TBaseEnCours {
  explicit TBaseEnCours(TBaseXiZK& ABase) { maj->MettreAJour(0, static_cast<TBaseXi*>(&ABase)); }
  ~TBaseEnCours() { maj->MettreAJour(0, nullptr); }
  TRef<TMajGlobalesTablesXiZK> maj{CreerRef<TMajGlobalesTablesXiZK>()};
};

}  // namespace korvo::tests
