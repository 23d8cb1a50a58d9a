// Initialisation and finalisation of the foundation library: registers the main thread and the units'
// classes; finalisation runs the singleton holders in reverse order.
#pragma once

namespace korvo {

// Called by the thread that becomes the main thread, before anything else of the foundation is used (the
// initialisation of every library above calls it first); calling it again does nothing.
void InitialiserFondation();
// Runs the finalisation list (singletons last created first).
void FinaliserFondation();

}  // namespace korvo
