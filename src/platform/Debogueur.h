// Debugger presence and breaks: what the assertion handling needs of the platform.
#pragma once

namespace korvo::plateforme {

// True when a tracer (debugger) is attached to the process.
bool DebogueurPresent();
// Stops in the attached debugger (SIGTRAP).
void PointArret();
// Ends the process with a core dump for post-mortem inspection.
[[noreturn]] void ArretAvecCoreDump();

}  // namespace korvo::plateforme
