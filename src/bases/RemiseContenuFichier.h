// Putting a replaced external file's former content back. Stateless; main thread only, as the base.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace korvo {

// Puts the content kept at `aCote` back at `chemin` (replacing what is there). Two links to one file (a process
// stopped before the replacement) are one content already: the second link goes, as rename would leave both.
inline void RemettreContenu(const std::string& aCote, const std::string& chemin, std::error_code& erreur) {
  erreur.clear();
  std::error_code comparaison;
  if (std::filesystem::equivalent(aCote, chemin, comparaison) && !comparaison) {
    std::filesystem::remove(aCote, erreur);
    return;
  }
  std::filesystem::rename(aCote, chemin, erreur);
}

}  // namespace korvo
