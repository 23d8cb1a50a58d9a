// The queries of the planning base that the value types use: the day of a place of the week, the availability
// records of a course and the members of a group. The planning base implements these; tests use doubles.
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/SupJour.h"

namespace korvo {

class IRequetesParametresTemps {
 public:
  virtual ~IRequetesParametresTemps() = default;
  // The day of the working day at grid position (place div places per day), counted from the grid's first day.
  virtual TypeJourZK PlaceDansLaGrilleEnJourZK(int32_t APlace) const = 0;
};

class IRequetesCours {
 public:
  virtual ~IRequetesCours() = default;
  // The article numbers of the course's availability records (those of its parent for a child course).
  virtual std::vector<uint32_t> DisponibilitesCours(uint32_t ACours) const = 0;
};

class IRequetesRessources {
 public:
  virtual ~IRequetesRessources() = default;
  // The resource numbers of the members of a group.
  virtual std::vector<uint32_t> ListeComposantesDeGroupe(uint32_t AGroupe) const = 0;
};

}  // namespace korvo
