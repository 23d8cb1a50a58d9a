// Diagnostic lines of the process until the event journal exists: standard error, and syslog(3) once opened.
#pragma once

#include <string_view>

namespace korvo::plateforme {

// Debug lines go to syslog only, never to standard error.
enum class TNiveauJournalSysteme { Erreur, Avertissement, Information, Debug };

// Sends the following lines to syslog too, under the given identity (kept by the caller for the process).
void OuvrirJournalSysteme(const char* identite);
void FermerJournalSysteme();
// One line; never raises.
void EcrireJournalSysteme(TNiveauJournalSysteme niveau, std::string_view texte) noexcept;

}  // namespace korvo::plateforme
