#include "tables/Tables.h"

#include "serialisation/Serialisation.h"

namespace korvo {

void InitialiserTables() { InitialiserSerialisation(); }

}  // namespace korvo
