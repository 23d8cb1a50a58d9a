// The stored-data exceptions (the EExceptionNet family): each is an EResultat created with the result that
// describes the failure, its message being the result's text. The stored-base engine raises them.
#pragma once

#include "serialisation/Resultat.h"

namespace korvo {

KORVO_EXCEPTION_SERIALISABLE(EExceptionNet, EResultat);
KORVO_EXCEPTION_SERIALISABLE(EExceptionLectureFichier, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionEcritureFichier, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier);
KORVO_EXCEPTION_SERIALISABLE(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier);
KORVO_EXCEPTION_SERIALISABLE(EExceptionEcritureCommande, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionArretServeurNecessaire, EExceptionNet);

void InitialiserExceptionsNet();

}  // namespace korvo
