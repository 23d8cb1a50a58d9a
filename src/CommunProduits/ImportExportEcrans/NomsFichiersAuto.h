// The file names of the automatic-settings windows: where a kind's saved format lies, a regular file's existence, a
// blank file name's default. Main thread only (like their windows), though they touch no shared state.
#pragma once

#include <string>

namespace korvo {

// The kind's format file: ANomFormat when absolute, else that name (or ADefaut when empty) in ADossier (a folder,
// with or without its trailing separator); the bare name when ADossier is empty.
std::string CheminFormatAuto(const std::string& ANomFormat, const std::string& ADossier, const std::string& ADefaut);
bool FichierExiste(const std::string& AChemin);
// ANom, or ADefaut when ANom holds only blanks.
std::string NomFichierSansBlanc(const std::string& ANom, const std::string& ADefaut);

}  // namespace korvo
