// Checks of result lists in tests: EXPECT_TRUE(SansErreur(base.Creer(chemin))) fails with the errors' text, each
// sub-result's under it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "serialisation/Resultat.h"

namespace korvo::tests {

// The result's text and, indented below it, its sub-results' texts.
inline std::string TexteResultats(IResultat* resultat, const std::string& retrait = {}) {
  std::string s = resultat->GetTexte();
  for (const TRef<IResultat>& sous : resultat->GetResultats())
    if (sous) s += "\n" + retrait + "  " + TexteResultats(sous.get(), retrait + "  ");
  return s;
}

inline ::testing::AssertionResult SansErreur(const TRef<IResultat>& resultat) {
  if (!resultat || !resultat->EstErreur()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << TexteResultats(resultat.get());
}

}  // namespace korvo::tests
