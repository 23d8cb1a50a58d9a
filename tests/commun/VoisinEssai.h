// The call journal of the test doubles of sibling services and their common base. Main thread only.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo::tests {

struct TAppelsVoisins {
  std::vector<std::string> Appels;
  std::set<std::string> Lever;  // methods that raise
  void Appel(const std::string& AMethode, const std::string& AArguments = {}) {
    Appels.push_back(AMethode + "(" + AArguments + ")");
    if (Lever.count(AMethode)) throw Exception("refusé : " + AMethode);
  }
  bool A(const std::string& AAppel) const {
    for (const std::string& a : Appels)
      if (a == AAppel) return true;
    return false;
  }
};

inline std::string Liste(const std::vector<uint32_t>& ANumeros) {
  std::string texte = "[";
  for (uint32_t n : ANumeros) texte += (texte.size() > 1 ? " " : "") + std::to_string(n);
  return texte + "]";
}

class TVoisinEssai : public TObjetInterfacable {
 public:
  TVoisinEssai(TBaseXiZK& ABase, TAppelsVoisins& AAppels) : TObjetInterfacable(false), B(ABase), J(AAppels) {}

 protected:
  TBaseXiZK& B;
  TAppelsVoisins& J;
  // A method the double is not meant to receive: recorded, then refused.
  [[noreturn]] void AppelImprevu(const std::string& AMethode) {
    J.Appel(AMethode);
    throw Exception(AMethode + " : appel non prévu par ce double");
  }
};

}  // namespace korvo::tests
