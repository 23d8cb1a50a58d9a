// TPath: path composition, search and wildcard matching. Paths may be written with "\" separators, which are
// taken as "/"; drive letters, UNC names and "\\?\" prefixes name no local file here.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

class TPath {
 public:
  TPath() = delete;

  // "\" becomes "/".
  static std::string VersLocal(std::string_view chemin);
  // A drive letter and colon ("C:"), a UNC name ("\\server\share", "//server/share") or an extended prefix.
  static bool EstCheminNonLocal(std::string_view chemin);
  // Absolute with "." and ".." resolved against the current folder (Delphi's ExpandFileName).
  static std::string Expand(std::string_view chemin);

  static std::string Make(std::string_view dossier, std::string_view nomFichier, bool expand = false);
  // Paths have no 260-character limit here: answered unchanged.
  static std::string AjouterExtendedPrefix(std::string_view nomFichier) { return std::string(nomFichier); }
  static bool Exists(std::string_view chemin);
  static std::string Search(std::string_view nomFichier, std::string_view chemins);
  // Wildcard match ("*", "?" in either name), ignoring case.
  static bool Correspondent(std::string_view chemin1, std::string_view chemin2);
  // Expands every %NAME% that names an environment variable; other % texts stay as written.
  static std::string SubstituerVariablesDEnvironnement(std::string_view chemin);
};

// The program's private temporary folder (mode 0700, checked to be its own), with its trailing "/"; empty when
// none can be had.
std::string GetRepertoireTemporaire();
// The folder of the running executable, with its trailing "/" (a final "Win32/" or "Win64/" level cut off).
std::string RepertoireApplication();

// Delphi's file-name helpers on "/" and "\" separators.
std::string ExtractFilePath(std::string_view chemin);  // up to and including the last separator
std::string ExtractFileName(std::string_view chemin);
std::string ExtractFileExt(std::string_view chemin);  // from the last "." of the name, "" when none
std::string ChangeFileExt(std::string_view chemin, std::string_view extension);
std::string IncludeTrailingPathDelimiter(std::string_view chemin);
std::string ExcludeTrailingPathDelimiter(std::string_view chemin);

}  // namespace korvo
