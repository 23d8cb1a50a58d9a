// The planning key (a braced GUID) the suite's tests give the program and its roles after "-Serveur".
#pragma once

namespace korvo {

inline constexpr const char* kClePlanningEssai = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

}  // namespace korvo
