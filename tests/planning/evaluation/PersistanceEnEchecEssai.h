// A table store that refuses to record every write: a table given it as delegate raises on every creation, change
// and deletion, once the table has made it.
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
  void ArticleCree(uint32_t) override { throw Exception("écriture refusée"); }
  void ArticleModifie(uint32_t) override { throw Exception("écriture refusée"); }
  void ArticleSupprime(uint32_t, uint32_t) override { throw Exception("écriture refusée"); }
  std::string NomTable() override { return "COURS"; }
};

}  // namespace korvo::tests
