// Runs one test of the current test binary again in a child process, with one more environment variable:
// how tests put a second process (a signal target, a concurrent writer, a lock holder) on the stage.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace korvo::tests {

// Starts "/proc/self/exe --gtest_filter=<test>" with the parent's environment plus `variable` ("NAME=value").
// Answers the child's pid, or 0 when it could not be started.
pid_t RelancerTest(std::string_view test, const std::string& variable);

}  // namespace korvo::tests
