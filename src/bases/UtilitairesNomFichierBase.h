// The names derived from a base file's path: its stem, its associated folder and the mask of its users' files.
// Pure string functions over a set of delimiters (no disk access, no state): safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

// "\" and ":" (a "/" is an ordinary character): the names written in archives and descriptors.
inline constexpr std::string_view DelimiteursNomsWindows = "\\:";
// "/" alone: paths on the disk.
inline constexpr std::string_view DelimiteursNomsDisque = "/";

// The name part without its last extension, with the characters of code 32 or less trimmed at both ends.
std::string RadicalNomFichier(std::string_view nomFichier, std::string_view delimiteurs = DelimiteursNomsDisque);
// The folder part (with its final delimiter, untouched) followed by the stem.
std::string NettoyerNomFichier(std::string_view nomFichier, std::string_view delimiteurs = DelimiteursNomsDisque);
// The associated folder, then "UTILISATEURS" and "*.*", each after the first delimiter of the set.
std::string MasqueFichiersUtilisateurs(std::string_view nomFichier,
                                       std::string_view delimiteurs = DelimiteursNomsDisque);

}  // namespace korvo
