// Replacing a file so that a crash never leaves it half written: write a temporary file beside it, fsync,
// rename over the target, fsync the folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvo::plateforme {

// Creates the folder when missing (mode `modeDossier`) and replaces the file with the bytes (mode
// `modeFichier`); false with the system's message in `erreur` on failure, the old file then staying whole.
bool RemplacerFichierAtomique(const std::filesystem::path& chemin, std::string_view octets,
                              std::string* erreur = nullptr, unsigned modeFichier = 0600, unsigned modeDossier = 0700);

// The same replacement without the fsyncs: readers see the old file or the new one whole, but after a power loss
// either may be there. For files that only describe the running process (a ready file with its port and pid), which
// a power loss makes stale anyway; each fsync costs a process start several milliseconds.
bool PublierFichier(const std::filesystem::path& chemin, std::string_view octets, std::string* erreur = nullptr,
                    unsigned modeFichier = 0600, unsigned modeDossier = 0700);

// The first half of RemplacerFichierAtomique: the bytes written and synced to a new hidden temporary file beside
// `chemin` (its folder created when missing); empty, with the system's message in `erreur`, on failure. For changes
// of several files put in place together once every file is written.
std::filesystem::path EcrireFichierTemporaireVoisin(const std::filesystem::path& chemin, std::string_view octets,
                                                    std::string* erreur = nullptr, unsigned modeFichier = 0600,
                                                    unsigned modeDossier = 0700);
// fsync(2) of the folder of `chemin`, making the names renamed in it durable.
void ForcerDossierDe(const std::filesystem::path& chemin);

// For crash tests: called once the temporary file is written and synced, before the rename. When it answers
// true the replacement stops there, as if the process had died (the temporary file is left behind).
using TInterruptionRemplacement = bool (*)(const std::filesystem::path& temporaire);
void DefinirInterruptionRemplacement(TInterruptionRemplacement interruption);

}  // namespace korvo::plateforme
