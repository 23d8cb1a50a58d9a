// A variable of the environment set for a test's scope.
#pragma once

#include <cstdlib>
#include <string>

namespace korvo::tests {

// A variable of the environment set for the life of the object, the previous value restored after.
class VariableEnvironnement {
 public:
  VariableEnvironnement(const char* nom, const std::string& valeur) : FNom(nom) {
    if (const char* v = std::getenv(nom)) FAncienne = v, FAvait = true;
    setenv(nom, valeur.c_str(), 1);
  }
  ~VariableEnvironnement() {
    if (FAvait)
      setenv(FNom, FAncienne.c_str(), 1);
    else
      unsetenv(FNom);
  }
  VariableEnvironnement(const VariableEnvironnement&) = delete;
  VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

 private:
  const char* FNom;
  std::string FAncienne;
  bool FAvait = false;
};

}  // namespace korvo::tests
