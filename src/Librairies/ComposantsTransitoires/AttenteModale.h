// The wait of the dialogs that keep their own modal result: the loop's events are processed while the window lives,
// is visible and has no result, until the application closes down. Main thread only.
#pragma once

#include <cstdint>

class QWidget;

namespace korvo {

// False when the window was destroyed meanwhile (AResultat is then no longer read).
bool AttendreFermeture(QWidget* AFenetre, const int32_t& AResultat);

}  // namespace korvo
