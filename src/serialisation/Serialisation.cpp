#include "Serialisation.h"

#include "FormatSerialisation.h"
#include "ObjetSerialisable.h"
#include "SerialisateursParametres.h"
#include "Valeurs/Times.h"

namespace korvo {

void InitialiserSerialisation() {
  InitialiserFormatSerialisation();
  InitialiserObjetSerialisable();
  InitialiserTimes();
  InitialiserSerialisateursParametres();
}

}  // namespace korvo
