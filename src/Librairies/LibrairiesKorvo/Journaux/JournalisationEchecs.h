// One journal line for a failure handled where it happens instead of being raised further: in the event journals
// when they exist (main thread), else in the system journal.
#pragma once

#include <string_view>

namespace korvo {

enum class TGraviteEchec { Anomalie, Avertissement };

// The category of the event journals ("Base", "Application"...), what was being done and why it failed. Never
// raises; from another thread than the main one the line goes to the system journal.
void JournaliserEchec(std::string_view categorie, std::string_view action, std::string_view raison,
                      TGraviteEchec gravite = TGraviteEchec::Anomalie) noexcept;
// Called inside a catch block: the exception being handled gives the reason (its message).
void JournaliserExceptionCourante(std::string_view categorie, std::string_view action,
                                  TGraviteEchec gravite = TGraviteEchec::Anomalie) noexcept;
// The message of the exception being handled ("exception inconnue" when it is no std::exception).
std::string_view MessageExceptionCourante() noexcept;

}  // namespace korvo
