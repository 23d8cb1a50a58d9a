// The registration of the planning base's import/export library.
#pragma once

namespace korvo {

// Registers what the library's units need (the planning schema and its queries, the engine's below them) once,
// whichever caller is first. Main thread only.
void InitialiserPlanningImportExport();

}  // namespace korvo
