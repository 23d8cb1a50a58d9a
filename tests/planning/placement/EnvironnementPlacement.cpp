// Initialises the serialisation library and the placement engine once for the whole test executable.
#include <gtest/gtest.h>

#include "planning/placement/Placement.h"
#include "serialisation/Serialisation.h"

namespace {
class EnvironnementPlacement : public testing::Environment {
 public:
  void SetUp() override {
    korvo::InitialiserSerialisation();
    korvo::InitialiserPlacement();
  }
};
const testing::Environment* const gEnvironnement = testing::AddGlobalTestEnvironment(new EnvironnementPlacement);
}  // namespace
