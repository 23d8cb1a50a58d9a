// The registration of the verification library.
#pragma once

namespace korvo {

// Registers what the verification units need (the report classes among them); once, whichever caller is first.
void InitialiserVerification();

}  // namespace korvo
