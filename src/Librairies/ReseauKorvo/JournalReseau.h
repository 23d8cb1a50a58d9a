// The journal lines of the network library: category "Reseau" of the application's journals, or the system journal
// (standard error, syslog once opened) when no journal is registered, as in the headless programs. Never given a key
// or a password.
#pragma once

#include <string>

namespace korvo {

enum class TypePrioriteJournalReseau { Info, Avertissement, Anomalie };

void JournaliserReseau(TypePrioriteJournalReseau priorite, const std::string& infos, const std::string& detail = {});

}  // namespace korvo
