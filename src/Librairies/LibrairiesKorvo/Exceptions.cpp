#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

void Abort() { throw EAbort("Operation aborted"); }

void ErreurEtendue() { throw ERangeError(Exceptions_RS_VerificationEtendue); }

}  // namespace korvo
