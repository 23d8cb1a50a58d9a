// The report text of one table's own checks, run once by a whole-base verifier (detection, or repair): the error's
// text and its children's, one a line; empty when nothing is reported. For the verification suites.
#pragma once

#include <string>
#include <vector>

#include "BaseServicesEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/verification/ImplOptionsVerification.h"
#include "planning/verification/VerificateurBaseZK.h"

namespace korvo::tests {

inline std::string TexteVerificationTable(TBaseXiZK& AXi, TXiClientServeur_* ATable, bool AReparer,
                                          std::vector<TRef<TRapportVerification>> ARapports = {}) {
  TRef<TVerificateurBaseZK> verificateur(Creer<TVerificateurBaseZK>(&AXi, uint8_t{4}, false).release());
  TRef<IOptionsVerificationRapports> options =
      CreerOptionsVerification(OV_Complete | (AReparer ? OV_Reparer : 0), std::move(ARapports));
  TRef<IErreur> erreur = verificateur->GetVerificateurTable(ATable)->VerifierSpecifiques(options.get(), {});
  if (!erreur) return {};
  std::string texte = erreur->GetTexte();
  for (const auto& fille : erreur->GetResultats()) texte += "\n" + fille->GetTexte();
  return texte;
}

// The same inside one transaction of the base, as a service call would run it.
inline std::string TexteVerificationTableEnTransaction(TBaseXiZK& AXi, TXiClientServeur_* ATable, bool AReparer) {
  std::string texte;
  AppelEnTransaction(AXi, [&] { texte = TexteVerificationTable(AXi, ATable, AReparer); });
  return texte;
}

}  // namespace korvo::tests
