// What the tests of the short reference lists (job functions, establishment kinds, kinship links, places) share: the
// check of a whole-record parameter, and a call run while a table's store refuses its writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "BaseServicesEssai.h"
#include "PersistanceEnEchecEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/services/SerialisateurArticle.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/ServiceInvocable.h"

namespace korvo::tests {

// The parameter of the method crosses as a whole record (TSerialisateurArticle).
template <class I>
void VerifierArticleEntier(const char* AMethode, const char* AParametre) {
  SCOPED_TRACE(std::string(AMethode) + "." + AParametre);
  TypeListeDescripteurs d;
  ASSERT_TRUE(InfoServiceInvocable<I>()->GetInfoMethodeDeNom(AMethode)->GetListeInfoParametreDeNom(AParametre, d));
  EXPECT_NE(dynamic_cast<TSerialisateurArticle*>(d.front()->FSerialisateur.get()), nullptr);
}

// The call in its call transaction while the table's store refuses its writes past the first AAcceptees: the
// refusal (RefusEnTransaction), the store put back, at least one write tried and the base's digest as it was.
inline std::string RefusEnPanne(TBaseXiZK& ABase, TXiClientServeur_* ATable, const std::function<void()>& AAppel,
                                int AAcceptees = 0) {
  const uint64_t avant = EmpreintePlanning(ABase);
  TRef<TPersistanceEnEchec> refus(korvo::CreerRef<TPersistanceEnEchec>());
  refus->Acceptees = AAcceptees;
  const TRef<IPersistanceXi> magasin = ATable->GetDelegue();
  ATable->SetDelegue(refus.get());
  const std::string r = RefusEnTransaction(ABase, AAppel);
  ATable->SetDelegue(magasin.get());
  EXPECT_GT(refus->Ecritures, AAcceptees);
  EXPECT_EQ(EmpreintePlanning(ABase), avant);
  return r;
}

}  // namespace korvo::tests
