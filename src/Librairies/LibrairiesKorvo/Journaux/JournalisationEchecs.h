// One journal line for a failure handled where it happens instead of being raised further: in the event journals
// when they exist (main thread), else in the system journal.
#pragma once

#include <cstdint>
#include <exception>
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
// The level of the debug lines: written only where the category's activation level is raised to it.
inline constexpr uint32_t NiveauJournalDebug = 2;
// One debug line in the internal category of the event journals (main thread), else in the system journal at its
// debug level. Never raises.
void JournaliserDebug(std::string_view action, std::string_view raison) noexcept;
// The one way to swallow an exception on purpose: a debug line that says why it is ignored and what it said.
void IgnorerException(const std::exception& exception, std::string_view pourquoi) noexcept;
// The message of the exception being handled ("exception inconnue" when it is no std::exception).
std::string_view MessageExceptionCourante() noexcept;

}  // namespace korvo
