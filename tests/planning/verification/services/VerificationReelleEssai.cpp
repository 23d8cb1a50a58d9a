// The course service's suites run here again with the base verification's per-course check behind the contract's
// double: every change they make must leave coherent courses, and a change the service checks is refused for an
// incoherent one.
#include <memory>

#include "CoursEssai.h"
#include "planning/verification/SupTests.h"

namespace korvo::tests {
namespace {

const bool kVerificationReelle = [] {
  FabriqueVerificationReelle() = [](TBaseXiZK& ABase) -> std::unique_ptr<TVerificationCours> {
    return std::make_unique<TVerificationCoursTests>(ABase);
  };
  return true;
}();

}  // namespace
}  // namespace korvo::tests
