#include "serialisation/Serialisation.h"

#include "Librairies/LibrairiesKorvo/Fondation.h"
#include "serialisation/Erreur.h"
#include "serialisation/ExceptionSerialisable.h"
#include "serialisation/ExceptionsNet.h"
#include "serialisation/FluxSerialisable.h"
#include "serialisation/FormatFichierCommandes.h"
#include "serialisation/FormatSerialisation.h"
#include "serialisation/FormatsReseau.h"
#include "serialisation/ObjetSerialisable.h"
#include "serialisation/Parametres.h"
#include "serialisation/Resultat.h"
#include "serialisation/SerialisateursParametres.h"
#include "serialisation/TableauxTypes.h"
#include "serialisation/Valeurs/Times.h"

namespace korvo {

// In dependency order; each unit's initialisation runs once.
void InitialiserSerialisation() {
  InitialiserFondation();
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
