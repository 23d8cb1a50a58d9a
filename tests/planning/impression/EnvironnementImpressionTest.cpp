// The test program's thread is the main thread of the planning bases it builds; the query library registers its
// factory once, so every base built here has its query objects.
#include <gtest/gtest.h>

#include "planning/requetes/FabriqueRequetesZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

class TEnvironnementImpression : public ::testing::Environment {
 public:
  void SetUp() override {
    korvo::plateforme::EnregistrerThreadPrincipal();
    korvo::InitialiserRequetesPlanning();
  }
};

[[maybe_unused]] ::testing::Environment* const gEnvironnement =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementImpression);

}  // namespace
