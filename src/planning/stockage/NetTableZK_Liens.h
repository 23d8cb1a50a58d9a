// The stored link tables: rows that only link rows of other tables (a booking request and a sub-family, a course
// and its parent, two incompatible subjects, a teacher and a diploma, a resource and a partition, two resources, ...),
// every link required both ways. Their stored records, adapters, SQL descriptions and instanciators are generated
// from planning/descriptions/Liens.tables; here what has a rule of its own: the resource links of bases below 10.0.0
// carry a flag no longer read, and a resource link read takes the genre, code and name of its two resources. Main
// thread only.
#pragma once

#include <cstdint>

#include "planning/stockage/NetTableZK_Liens_Genere.h"

namespace korvo {

// A link read takes the genre, code and name of each of its resources that exists, and is shown, not extracted.
void LireRelationRessources(TBaseXiZK* base, uint32_t ident1, uint32_t ident2, TypeRelationRessources& article,
                            TRef<IResultat>& erreurs, TXiClientServeur_* source);

}  // namespace korvo
