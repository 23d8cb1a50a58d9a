// Whether the command line asks for the system-service mode: the switch "svc" after '-' or '/', case ignored.
#pragma once

namespace korvo {

bool CommutateurService();

}  // namespace korvo
