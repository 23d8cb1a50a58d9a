// The test program's thread is the main thread of the bases it builds; the schema's unit initialisations run once;
// the dates that a base write stores come from a fixed clock, so that a base written twice gives the same bytes.
#include <gtest/gtest.h>

#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetParametresZK.h"
#include "platform/ThreadPrincipal.h"

namespace {

korvo::TDateTime HorlogeFixe() { return korvo::TDateTime(46000.5); }

class TEnvironnementStockage : public ::testing::Environment {
 public:
  void SetUp() override {
    korvo::plateforme::EnregistrerThreadPrincipal();
    korvo::InitialiserSchemaPlanning();
    korvo::TNetParametresProprietes::DefinirHorloge(&HorlogeFixe);
  }
};

[[maybe_unused]] ::testing::Environment* const gEnvironnement =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementStockage);

}  // namespace
