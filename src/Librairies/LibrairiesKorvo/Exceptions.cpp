#include "Exceptions.h"

namespace korvo {

void Abort() { throw EAbort("Operation aborted"); }

}  // namespace korvo
