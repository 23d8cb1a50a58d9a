// TexteIntervalles: the bracketed text of a set of integers written as ascending runs, "[1..3,5]".
#pragma once

#include <cstdint>
#include <string>

namespace korvo {

// The values of APremier..ADernier that `contient` accepts: "[a..b,c]", "[]" when there is none.
template <class Contient>
std::string TexteIntervalles(int64_t APremier, int64_t ADernier, Contient contient) {
  std::string texte;
  for (int64_t i = APremier; i <= ADernier;) {
    if (!contient(i)) {
      ++i;
      continue;
    }
    int64_t fin = i;
    while (fin < ADernier && contient(fin + 1)) ++fin;
    if (!texte.empty()) texte += ',';
    texte += std::to_string(i);
    if (fin > i) texte += ".." + std::to_string(fin);
    i = fin + 1;
  }
  return "[" + texte + "]";
}

}  // namespace korvo
