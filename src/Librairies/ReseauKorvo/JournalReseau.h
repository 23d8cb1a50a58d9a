// The journal lines of the network library (category "Reseau" of the application's journals; nothing when no
// journal is registered). Never given a key or a password.
#pragma once

#include <string>

namespace korvo {

enum class TypePrioriteJournalReseau { Info, Avertissement, Anomalie };

void JournaliserReseau(TypePrioriteJournalReseau priorite, const std::string& infos, const std::string& detail = {});

}  // namespace korvo
