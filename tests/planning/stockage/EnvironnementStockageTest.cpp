// The test program's thread is the main thread of the bases it builds; the schema's unit initialisations run once.
#include <gtest/gtest.h>

#include "planning/schema/BaseXiZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

class TEnvironnementStockage : public ::testing::Environment {
 public:
  void SetUp() override {
    korvo::plateforme::EnregistrerThreadPrincipal();
    korvo::InitialiserSchemaPlanning();
  }
};

[[maybe_unused]] ::testing::Environment* const gEnvironnement =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementStockage);

}  // namespace
