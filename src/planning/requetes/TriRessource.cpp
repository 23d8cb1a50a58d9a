#include "planning/requetes/TriRessource.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Comparaisons.h"

namespace korvo {

int32_t TComparerRessource::Comparer(const TypeTriRessource& A, const TypeTriRessource& B) {
  int32_t resultat = 0;
  if (ComparerEntiers(A.Couleur, B.Couleur, resultat)) return resultat;
  if (ComparerEntiers(A.TauxOccupation, B.TauxOccupation, resultat)) return resultat;
  for (size_t i = 0; i < A.ValeurTri.size(); ++i) {
    const std::string_view droite = i < B.ValeurTri.size() ? std::string_view(B.ValeurTri[i]) : std::string_view();
    if (ComparerChainesTriTexte(A.ValeurTri[i], droite, resultat)) return resultat;
  }
  ComparerCardinaux(A.Numero, B.Numero, resultat);
  return resultat;
}

std::vector<uint32_t> TrierParCles(std::vector<TypeTriRessource> AElements) {
  std::sort(AElements.begin(), AElements.end(), TComparerRessource());
  std::vector<uint32_t> numeros;
  numeros.reserve(AElements.size());
  for (const TypeTriRessource& e : AElements) numeros.push_back(e.Numero);
  return numeros;
}

}  // namespace korvo
