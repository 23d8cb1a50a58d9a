// The shared tables' verifier on a planning base: one table verifier for each of the seven shared tables, found by
// class, and a report run over a new base finds nothing.
#include "planning/verification/VerificateurBaseCP.h"
#include "planning/verification/Verification.h"

#include <gtest/gtest.h>

#include "bases/I_GestionUtilisateurConnecte.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableCP_Entete.h"
#include "planning/schema/TableCP_Imports.h"
#include "planning/schema/TableCP_LettreEnvoyee.h"
#include "planning/schema/TableCP_LettreType.h"
#include "planning/schema/TableCP_SMSEnvoye.h"
#include "planning/schema/TableCP_Signature.h"
#include "planning/schema/TableZK_FichierExterne.h"

namespace korvo::tests {
namespace {

TEST(VerificateurBaseCP, SeptTablesPartagees) {
  InitialiserVerification();
  std::unique_ptr<TBaseXiZK> xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TRef<TVerificateurBaseCP> v(Creer<TVerificateurBaseCP>(xi.get(), uint8_t{4}, false).release());
  for (TClasse classe :
       {TXiEnteteCP::ClasseStatique(), TXiFichierExterne::ClasseStatique(), TXiLettreEnvoyeeCP::ClasseStatique(),
        TXiLettreTypeCP::ClasseStatique(), TXiRapportDImport::ClasseStatique(), TXiSignatureCP::ClasseStatique(),
        TXiSMSEnvoyeCP::ClasseStatique()}) {
    TXiClientServeur_* table = xi->GetTableDeClasse(classe);
    ASSERT_TRUE(table) << classe->Nom;
    EXPECT_NO_THROW(v->GetVerificateurTable(table)) << classe->Nom;
  }
  EXPECT_THROW(v->GetVerificateurTable(xi->GetTableFromIndex(0)), EElementVerificationInexistant);
  TRef<IOptionsVerificationRapports> o = CreerOptionsVerification(8);
  TRef<IErreur> r = v->Verifier(o.get());
  EXPECT_FALSE(r) << (r ? r->GetTexte() : "");
}

}  // namespace
}  // namespace korvo::tests
