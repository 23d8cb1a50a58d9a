// The values of one Cardinal field of some articles of a table: in the given order (duplicates kept), or as an
// ascending set; the articles whose field equals a value, through an index led by that field.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "Librairies/Conteneurs/Ensembles.h"
#include "tables/IndexComparaison.h"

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

// The numbers of the articles whose field equals AValeur, in index order; the index's first ANiveau fields are
// compared (the field must lead it).
template <class T, class V>
std::vector<uint32_t> NumerosParChamp(TIndexComparaison_<T>* AIndex, V T::*AChamp,
                                      const std::type_identity_t<V>& AValeur, int32_t ANiveau = 1) {
  T cle{};
  cle.*AChamp = AValeur;
  return AIndex->ChercherNumeros(cle, ANiveau).Items();
}

}  // namespace korvo
