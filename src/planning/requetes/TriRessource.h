// TypeTriRessource and TComparerRessource: one resource to sort with its keys (a colour, an occupation rate, then
// texts), and the order over them: the colour, then the rate, then the texts by French collation ignoring case with
// hyphens and apostrophes as symbols (string sort), never the machine's locale; equal keys by resource number, so
// every order is the same on every machine. Values, safe from any thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"

namespace korvo {

struct TypeTriRessource {
  uint32_t Numero = 0;
  int32_t Couleur = 0;
  int32_t TauxOccupation = 0;
  std::vector<std::string> ValeurTri;
};

class TComparerRessource {
 public:
  // -1, 0 or 1; 0 only for equal keys and equal numbers.
  static int32_t Comparer(const TypeTriRessource& A, const TypeTriRessource& B);
  bool operator()(const TypeTriRessource& A, const TypeTriRessource& B) const { return Comparer(A, B) < 0; }
};

// The numbers of existing articles in the order of a table's index (missing ones dropped).
template <class Index>
std::vector<uint32_t> TrierDansIndex(Index& AIndex, const std::vector<uint32_t>& ANumeros) {
  TypeListeCardinal numeros;
  for (const uint32_t n : ANumeros) numeros.Append(n);
  return AIndex.TrierNumeros(numeros, false).Items();
}

// The numbers of the elements in the comparer's order.
std::vector<uint32_t> TrierParCles(std::vector<TypeTriRessource> AElements);

}  // namespace korvo
