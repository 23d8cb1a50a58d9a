#include "serialisation/ExceptionsNet.h"

namespace korvo {

void InitialiserExceptionsNet() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  InitialiserResultat();
  DeclarerMetaInfoClasse<EExceptionNet>();
  DeclarerMetaInfoClasse<EExceptionLectureFichier>();
  DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
  DeclarerMetaInfoClasse<EExceptionEcritureFichierPhysique>();
  DeclarerMetaInfoClasse<EExceptionEcritureDisqueNonPret>();
  DeclarerMetaInfoClasse<EExceptionEcritureCommande>();
  DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
}

}  // namespace korvo
