#include "ProcessusEnfant.h"

#include <spawn.h>

#include <vector>

extern char** environ;

namespace korvo::tests {

pid_t RelancerTest(std::string_view test, const std::string& variable) {
  std::string variableEnfant = variable;
  std::vector<char*> env;
  for (char** e = environ; *e; ++e) env.push_back(*e);
  env.push_back(variableEnfant.data());
  env.push_back(nullptr);
  std::string programme = "/proc/self/exe", filtre = "--gtest_filter=" + std::string(test);
  char* argv[] = {programme.data(), filtre.data(), nullptr};
  pid_t pid = 0;
  return posix_spawn(&pid, programme.c_str(), nullptr, nullptr, argv, env.data()) == 0 ? pid : 0;
}

}  // namespace korvo::tests
