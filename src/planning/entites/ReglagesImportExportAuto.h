// The checks of the folders and file names that the automatic import and export settings hold: the server later
// writes and reads there, so a client may only name an absolute folder and plain file names.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

// Empty, or absolute ("/…", "X:\…", "X:/…" or "\\server\…") with no ".." component and no control character.
bool EstRepertoireAutoValide(std::string_view ARepertoire);
// Empty, or a name of one folder's file: no "/" or "\", not "." nor "..", no control character.
bool EstNomFichierAutoValide(std::string_view ANom);
// TResultatBaseContexteIncorrect raised when the value is not valid.
void VerifierRepertoireAuto(const std::string& ARepertoire);
void VerifierNomFichierAuto(const std::string& ANom);

}  // namespace korvo
