// The main windows' automatic-update switch over the session value "MAJ Automatique" (absent or empty: on; "0": off).
// Main thread only.
#pragma once

namespace korvo {

// Writes the opposite of the current value ("0" or "1"), which notifies the update component when one is set.
// Answers the new value.
bool BasculerMAJAutomatique();

}  // namespace korvo
