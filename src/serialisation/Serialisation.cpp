#include "Serialisation.h"

#include "FormatSerialisation.h"
#include "ObjetSerialisable.h"

namespace korvo {

void InitialiserSerialisation() {
  InitialiserFormatSerialisation();
  InitialiserObjetSerialisable();
}

}  // namespace korvo
