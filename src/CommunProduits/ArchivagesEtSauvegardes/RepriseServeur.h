// Taking the data server out of service and putting it back with retries: each refusal is handled by its error
// (shown, or asked about: connected clients may be stopped anyway), and the attempt repeated while the error says
// so. A server that does not go back in service leaves the state machine inactive. Main thread only.
#pragma once

#include <cstdint>

namespace korvo {

class IServeur;

// True once the server is out of service. `AForcer` skips the check for connected clients.
bool DesactiverServeurAvecReprise(IServeur* AServeur, bool AForcer);
// True once the server is in service; otherwise the state machine, when registered, goes to EHS_ServeurInactif.
bool ActiverServeurAvecReprise(IServeur* AServeur, int32_t AArgument);

}  // namespace korvo
