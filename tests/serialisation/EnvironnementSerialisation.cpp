// Initialises the serialisation library once for the whole test executable.
#include <gtest/gtest.h>

#include "serialisation/Serialisation.h"

namespace {
class EnvironnementSerialisation : public testing::Environment {
 public:
  void SetUp() override { korvo::InitialiserSerialisation(); }
};
const testing::Environment* const gEnvironnement = testing::AddGlobalTestEnvironment(new EnvironnementSerialisation);
}  // namespace
