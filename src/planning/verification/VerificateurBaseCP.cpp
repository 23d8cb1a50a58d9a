#include "planning/verification/VerificateurBaseCP.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/verification/VerificateursTablesZK.h"

namespace korvo {

void TVerificateurBaseCP::CreerVerificateursTables() {
  InscrireVerificateur<TVerificateurEnteteCP, TXiEnteteCP>();
  InscrireVerificateur<TVerificateurFichierExterne, TXiFichierExterne>();
  InscrireVerificateur<TVerificateurLettreEnvoyeeCP, TXiLettreEnvoyeeCP>();
  InscrireVerificateur<TVerificateurLettreTypeCP, TXiLettreTypeCP>();
  InscrireVerificateur<TVerificateurRapportDImport, TXiRapportDImport>();
  InscrireVerificateur<TVerificateurSignatureCP, TXiSignatureCP>();
  InscrireVerificateur<TVerificateurSMSEnvoyeCP, TXiSMSEnvoyeCP>();
}

}  // namespace korvo
