// ETestNonImplemente: raised by a built-in check that is not written yet; the test runner shows it apart from the
// failures (its own image) and leaves it out of the failed tests it selects.
#pragma once

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_EXCEPTION(ETestNonImplemente, EAbort);

}  // namespace korvo
