// The TD and option services as a data server holds them: a class with three named partitions, the services from
// the registry, and the reading of the parts of a genre.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "EntitesEssai.h"
#include "planning/schema/TableZK_Partition.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ImplServiceZK_Ressource.h"
#include "planning/services/ServiceZK_Option.h"
#include "planning/services/ServiceZK_TD.h"

namespace korvo::tests {

class PartiesServies : public EntitesServies {
 protected:
  using V = std::vector<uint32_t>;
  PartiesServies() {
    AppelEnTransaction(*Xi, [&] {
      Classe = P->Ressource(korvo::Classe, "2nde A");
      for (const char* nom : {"Langues", "Sport", "Sciences"}) Partitions.push_back(P->Partition(Classe, nom));
    });
  }
  const TypeRessource& Lire(uint32_t ARessource) { return *Xi->XiRessource->Contenu(ARessource); }
  // The resources of the genre, in number order.
  V Parties(TypeGenreRessource AGenre) {
    V parties;
    for (uint32_t n : Xi->XiRessource->Numeros())
      if (Lire(n).Genre == AGenre) parties.push_back(n);
    return parties;
  }

  TRef<IServiceTD> TDs = korvo::ServiceTD(*Liste);
  TRef<IServiceOption> Options = korvo::ServiceOption(*Liste);
  uint32_t Classe = 0;
  V Partitions;
};

}  // namespace korvo::tests
