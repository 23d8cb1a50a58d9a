// A table store that refuses to record writes: a table given it as delegate raises on every creation, change and
// deletion, once the table has made it, past the first Acceptees ones; Ecritures counts them all.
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
  void ArticleCree(uint32_t) override { Refuser(); }
  void ArticleModifie(uint32_t) override { Refuser(); }
  void ArticleSupprime(uint32_t, uint32_t) override { Refuser(); }
  std::string NomTable() override { return "COURS"; }
  int Acceptees = 0;
  int Ecritures = 0;

 private:
  void Refuser() {
    ++Ecritures;
    if (Acceptees-- <= 0) throw Exception("écriture refusée");
  }
};

}  // namespace korvo::tests
