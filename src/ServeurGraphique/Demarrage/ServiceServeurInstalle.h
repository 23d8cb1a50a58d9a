// Whether the system service of the running data server (the registered IParametresServicesNT's name) is
// installed: what the publication worker asks before it lets the automatic base reload be switched off.
#pragma once

namespace korvo {

// False when no service parameters are registered or the unit is unknown to the service manager.
bool ServiceServeurInstalle();

}  // namespace korvo
