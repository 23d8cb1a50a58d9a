#include "Serialisation.h"

#include "Erreur.h"
#include "ExceptionSerialisable.h"
#include "ExceptionsNet.h"
#include "FluxSerialisable.h"
#include "FormatFichierCommandes.h"
#include "FormatSerialisation.h"
#include "FormatsReseau.h"
#include "ObjetSerialisable.h"
#include "Parametres.h"
#include "Resultat.h"
#include "SerialisateursParametres.h"
#include "TableauxTypes.h"
#include "Valeurs/Times.h"

namespace korvo {

// In dependency order; each unit's initialisation runs once.
void InitialiserSerialisation() {
  InitialiserFormatSerialisation();
  InitialiserFormatsReseau();
  InitialiserFormatFichierCommandes();
  InitialiserObjetSerialisable();
  InitialiserFluxSerialisable();
  InitialiserExceptionSerialisable();
  InitialiserResultat();
  InitialiserErreur();
  InitialiserExceptionsNet();
  InitialiserParametres();
  InitialiserTimes();
  InitialiserSerialisateursParametres();
  InitialiserTableauxTypes();
}

}  // namespace korvo
