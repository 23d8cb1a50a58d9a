// The registration of the planning base's import/export library, and the rules its table classes keep:
// - an importer asks for real whether the order's user administers the served data server (the server's own work
//   does), before it lets identifiers, CAS identifiers, logins or passwords be set;
// - a refused line changes nothing: its work runs in a nested transaction of the base, rolled back with the line's
//   creation and modification counts when it is refused or raises (the counts of lines left undone stay);
// - imported passwords are stored as verifiers and compared through TypeMotDePasseChiffre::Verifier; no clear
//   password is read back;
// - numbers are read and written with the run's own format; nothing changes a process-wide separator.
#pragma once

namespace korvo {

// Registers what the library's units need (the planning schema and its queries, the engine's below them) once,
// whichever caller is first, and the weighting text of the journal of course operations and the catalogue of the
// engine's automatic and SQL runs (again when the registry was emptied). Main thread only.
void InitialiserPlanningImportExport();

}  // namespace korvo
