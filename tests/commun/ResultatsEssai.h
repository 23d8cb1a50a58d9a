// Checks of result lists in tests: EXPECT_TRUE(SansErreur(base.Creer(chemin))) fails with the errors' text.
#pragma once

#include <gtest/gtest.h>

#include "serialisation/Resultat.h"

namespace korvo::tests {

inline ::testing::AssertionResult SansErreur(const TRef<IResultat>& resultat) {
  if (!resultat || !resultat->EstErreur()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << resultat->GetTexte();
}

}  // namespace korvo::tests
