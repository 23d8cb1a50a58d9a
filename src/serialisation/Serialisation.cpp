#include "Serialisation.h"

#include "FormatSerialisation.h"
#include "ObjetSerialisable.h"
#include "Valeurs/Times.h"

namespace korvo {

void InitialiserSerialisation() {
  InitialiserFormatSerialisation();
  InitialiserObjetSerialisable();
  InitialiserTimes();
}

}  // namespace korvo
