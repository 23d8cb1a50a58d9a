// The resource-subject service calls that the personalised-subject and teacher imports share.
// Threads: main thread only (the planning base in use).
#pragma once

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"

namespace korvo {

// The subject related to the resource through the resource service, without personalised subject; the created
// relation is made current. Whether the relation exists afterwards (false when the service raised).
bool AjouterMatiereARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre);
// The same with that personalised subject.
bool AjouterMatierePersoARessource(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre,
                                   uint32_t AMatierePerso);
// The personalised subject of that subject set on every resource, going on past errors; an empty list calls
// nothing and succeeds. False when the service raised or its result holds an error.
bool ModifierMatierePersoRessources(const std::vector<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                    bool AUniquement);

}  // namespace korvo
