// The test program's thread is the main thread of the tables, bases and services it uses.
#include <gtest/gtest.h>

#include "platform/ThreadPrincipal.h"

namespace {

class TEnvironnementTables : public ::testing::Environment {
 public:
  void SetUp() override { korvo::plateforme::EnregistrerThreadPrincipal(); }
};

[[maybe_unused]] ::testing::Environment* const gEnvironnement =
    ::testing::AddGlobalTestEnvironment(new TEnvironnementTables);

}  // namespace
