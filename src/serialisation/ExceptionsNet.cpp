#include "serialisation/ExceptionsNet.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

void InitialiserExceptionsNet() {
  UneSeuleFois([] {
    InitialiserResultat();
    DeclarerMetaInfoClasse<EExceptionNet>();
    DeclarerMetaInfoClasse<EExceptionLectureFichier>();
    DeclarerMetaInfoClasse<EExceptionEcritureFichier>();
    DeclarerMetaInfoClasse<EExceptionEcritureFichierPhysique>();
    DeclarerMetaInfoClasse<EExceptionEcritureDisqueNonPret>();
    DeclarerMetaInfoClasse<EExceptionEcritureCommande>();
    DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
  });
}

}  // namespace korvo
