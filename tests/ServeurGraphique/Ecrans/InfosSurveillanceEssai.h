// The security component's information text as the server writes it, for the panel's tests: one connected-address
// entry, and the whole text around the two lists.
#pragma once

#include <string>

namespace korvo::essai {

inline std::string PosteSurveille(const char* etat, const char* ip, const char* machine, const char* heure,
                                  int suspensions) {
  return std::string(etat) + ";" + ip + ";" + machine + ";" + heure + ";" + std::to_string(suspensions) + ";7;";
}

inline std::string InfosSurveillance(const std::string& postes, const std::string& saturations) {
  return "IPPosteConnecte?" + postes + "?PosteConnecteIdentifie??DateHeureSaturation?" + saturations + "?";
}

}  // namespace korvo::essai
