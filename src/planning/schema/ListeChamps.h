// The values of one Cardinal field of some articles of a table: in the given order (duplicates kept), or as an
// ascending set.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"

namespace korvo {

template <class X, class T>
std::vector<uint32_t> ListeChamp(const X& AXi, const std::vector<uint32_t>& ANumeros, uint32_t T::*AChamp) {
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros) r.push_back(AXi.Contenu(n)->*AChamp);
  return r;
}

template <class X, class T>
std::vector<uint32_t> EnsembleChamp(const X& AXi, const std::vector<uint32_t>& ANumeros, uint32_t T::*AChamp) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ANumeros) r.Add(AXi.Contenu(n)->*AChamp);
  return r.Items();
}

}  // namespace korvo
