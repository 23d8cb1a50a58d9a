// IServiceTests: the tests service of a served planning base. A test client has the data server verify its base,
// optionally repair it, and learns which courses the repair of overlapping courses touched.
#pragma once

#include <cstdint>
#include <vector>

#include <boost/describe/enum.hpp>

#include "serialisation/DeclarationInvocable.h"

namespace korvo {

// What the verification may do: repair and go through everything; go through everything without repairing;
// stop at the first defect without repairing.
enum TypeGenreVerification : uint8_t { AvecReparation, AvecExtraction, AvecArret };
BOOST_DESCRIBE_ENUM(TypeGenreVerification, AvecReparation, AvecExtraction, AvecArret)

class IServiceTests : public virtual IInterface {
  KORVO_INTERFACE(IServiceTests, "{4E7A9C13-B62D-4F08-93A5-1D8C60E2F7B4}")
 public:
  // The base verified as the genre says; the courses the overlap repair touched or reported (ascending, course
  // numbers), AResult true when a defect was found.
  virtual void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                            bool& AResult) = 0;

 protected:
  ~IServiceTests() = default;
};
KORVO_INVOCABLE(IServiceTests, (VerifierBase, AGenreVerification, out ATableauCoursRepares, out AResult));

}  // namespace korvo
