// The registration function of the backup subsystem (the purge agents' factory, the served bases' automatic tasks,
// the archive extractor, the inventory order).
// Main thread, at start-up.
#pragma once

namespace korvo {

void InitialiserArchivagesEtSauvegardes();

}  // namespace korvo
