// The registration of the verification library.
#pragma once

namespace korvo {

// Registers what the verification units need (the report classes among them) once, whichever caller is first, and
// the verification factory of the served bases when none is registered. Main thread only.
void InitialiserVerification();

}  // namespace korvo
