// CreerRaccourciWindows: a desktop entry ("<nom>.desktop") that starts the program, on the user's desktop or in the
// user's applications menu, created exclusively (an entry of that name is never replaced).
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

inline constexpr int32_t EmplacementRaccourciBureau = 0;
inline constexpr int32_t EmplacementRaccourciLancementRapide = 1;
inline constexpr int32_t EmplacementRaccourciEnvoyerVers = 2;
inline constexpr int32_t EmplacementRaccourciMenuDemarrer = 3;

inline constexpr int32_t RaccourciCree = 0;
inline constexpr int32_t RaccourciErreur = 1;
inline constexpr int32_t RaccourciExistant = 2;
inline constexpr int32_t RaccourciNonCree = 3;

// AEmplacement: 0 the desktop ($XDG_DESKTOP_DIR, else the user-dirs setting, else ~/Desktop), 3 the applications
// folder ($XDG_DATA_HOME/applications, else ~/.local/share/applications); 1 and 2 have no counterpart here and
// answer 3. Answers 0 created, 1 an unexpected error, 2 the entry exists (left as it is), 3 not created (no such
// folder, a missing subfolder — never made —, a name empty, with "/" or a control character). AArguments are
// split as a command line and each quoted in Exec= as desktop entries want.
int32_t CreerRaccourciWindows(const std::string& ANom, const std::string& ACible, const std::string& AArguments,
                              const std::string& ASousDossier, int32_t AEmplacement,
                              const std::string& ARepertoireTravail, const std::string& ADescription,
                              const std::string& AIcone);

}  // namespace korvo
