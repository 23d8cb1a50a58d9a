// Temporary files that a planted link or a guessed name cannot redirect: a private folder of the program under
// the system's temporary folder, and files created exclusively under unpredictable names.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace korvo::plateforme {

// The program's own temporary folder, "Korvo-<uid>" under DossierTemporaireSysteme(): created with mode 0700 when
// missing, and used only when it is a real folder (not a link) owned by the process's user that no one else may
// enter. A name already taken by anything else is left alone and a fresh folder is made by mkdtemp (once per
// system folder and process). Empty when no folder can be had. Safe from any thread.
std::filesystem::path DossierTemporairePrive();

// A real folder (not a link) owned by the process's user that no one else may enter.
bool EstDossierPrive(const std::filesystem::path& chemin);

// A new file in `dossier`, named prefix + six random characters + suffix, created with O_CREAT | O_EXCL (a link
// or a file at that name is never opened) and the given mode. The descriptor (close-on-exec) belongs to the
// caller; -1 with errno set on failure.
struct TFichierTemporaire {
  int Descripteur = -1;
  std::filesystem::path Chemin;
};
TFichierTemporaire CreerFichierTemporaire(const std::filesystem::path& dossier, std::string_view prefixe,
                                          std::string_view suffixe, mode_t mode = 0600);

// A new folder in `dossier` (prefix + six random characters), mode 0700; empty on failure.
std::filesystem::path CreerDossierTemporaire(const std::filesystem::path& dossier, std::string_view prefixe);

}  // namespace korvo::plateforme
