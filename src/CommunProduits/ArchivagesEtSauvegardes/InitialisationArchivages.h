// The registration function of the backup subsystem (the purge agents' factory). Main thread, at start-up.
#pragma once

namespace korvo {

void InitialiserArchivagesEtSauvegardes();

}  // namespace korvo
