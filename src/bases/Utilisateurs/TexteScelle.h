// A secret kept in a text setting: "*scelle*" followed by the sealed form (AES-256-GCM under the installation key)
// of TypeMotDePasseChiffre. Any thread.
#pragma once

#include <string>
#include <string_view>

namespace korvo {

// Whether the text is in the sealed form (its mark).
bool EstTexteScelle(std::string_view ATexte);
// The sealed form of a clear text; an empty or already sealed text unchanged.
std::string ScellerTexte(std::string_view AClair);
// The clear text of a sealed one (empty when it cannot be opened: another installation's key, damaged bytes); a text
// without the mark unchanged.
std::string OuvrirTexteScelle(std::string_view ATexte);

}  // namespace korvo
