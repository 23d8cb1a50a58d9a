// A table store whose writes all fail: a table given it as delegate raises on every creation, change and deletion.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "tables/I_PersistanceXi.h"

namespace korvo::tests {

class TPersistanceEnEchec : public TObjetInterfacable, public virtual IPersistanceXi {
  KORVO_CLASSE(TPersistanceEnEchec, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IPersistanceXi)
 public:
  TPersistanceEnEchec() : TObjetInterfacable(true) {}
  uint32_t Creer(const void*) override { throw Exception("écriture refusée"); }
  void Modifier(uint32_t, const void*) override { throw Exception("écriture refusée"); }
  void Supprimer(uint32_t) override { throw Exception("écriture refusée"); }
  std::string NomTable() override { return "COURS"; }
};

}  // namespace korvo::tests
