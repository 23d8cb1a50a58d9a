#include "planning/verification/VerificateurBaseCP.h"

#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo {

void TVerificateurBaseCP::CreerVerificateursTables() {
  InscrireVerificateur<TVerificateurTable, TXiEnteteCP>();
  InscrireVerificateur<TVerificateurTable, TXiFichierExterne>();
  InscrireVerificateur<TVerificateurTable, TXiLettreEnvoyeeCP>();
  InscrireVerificateur<TVerificateurTable, TXiLettreTypeCP>();
  InscrireVerificateur<TVerificateurTable, TXiRapportDImport>();
  InscrireVerificateur<TVerificateurTable, TXiSignatureCP>();
  InscrireVerificateur<TVerificateurTable, TXiSMSEnvoyeCP>();
}

}  // namespace korvo
