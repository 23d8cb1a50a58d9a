#include "Librairies/ComposantsTransitoires/ColonnesFrameSelec.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

namespace korvo {

namespace {

constexpr int32_t kDerniereMinimale = 20;

template <typename T>
void Deplacer(std::vector<T>& AValeurs, size_t ADe, size_t AVers) {
  const T valeur = AValeurs[ADe];
  AValeurs.erase(AValeurs.begin() + static_cast<std::ptrdiff_t>(ADe));
  AValeurs.insert(AValeurs.begin() + static_cast<std::ptrdiff_t>(AVers), valeur);
}

}  // namespace

bool PeutDeplacerColonneFrameSelec(bool AAvecCoches, int32_t ADe, int32_t AVers) {
  return !AAvecCoches || (ADe > 0 && AVers > 0);
}

bool DeplacerColonneFrameSelec(TIntegerDynArray& AColonnes, std::vector<int32_t>& ALargeurs, int32_t ADebut,
                               int32_t AFin, bool AAvecCoches) {
  if (ADebut == AFin) return false;
  if (AAvecCoches) {
    --ADebut;
    --AFin;
  }
  const auto n = static_cast<int32_t>(AColonnes.size());
  if (ADebut < 0 || AFin < 0 || ADebut >= n || AFin >= n) return false;
  Deplacer(AColonnes, static_cast<size_t>(ADebut), static_cast<size_t>(AFin));
  if (ADebut < static_cast<int32_t>(ALargeurs.size()) && AFin < static_cast<int32_t>(ALargeurs.size()))
    Deplacer(ALargeurs, static_cast<size_t>(ADebut), static_cast<size_t>(AFin));
  return true;
}

TSuiteRetaillage RetaillerColonnesFrameSelec(std::vector<int32_t>& ALargeurs, const std::vector<int32_t>& ANouvelles,
                                             bool ALargeurLibre) {
  if (ALargeurs.empty() || ANouvelles.size() < ALargeurs.size()) return TSuiteRetaillage::Aucune;
  const size_t derniere = ALargeurs.size() - 1;
  int64_t anciennes = 0;
  int64_t nouvelles = 0;
  for (size_t i = 0; i < derniere; ++i) {
    anciennes += std::abs(ALargeurs[i]);
    nouvelles += ANouvelles[i];
    if (ALargeurs[i] >= 0) ALargeurs[i] = ANouvelles[i];
  }
  const int32_t signe = ALargeurs[derniere] < 0 ? -1 : 1;
  if (ALargeurLibre) {
    ALargeurs[derniere] = signe * ANouvelles[derniere];
    return TSuiteRetaillage::Ajuster;
  }
  const int64_t largeur = std::abs(ALargeurs[derniere]);
  const int64_t reste = anciennes + largeur - nouvelles;
  if (reste < std::min<int64_t>(largeur, kDerniereMinimale)) {
    ALargeurs[derniere] = signe * kDerniereMinimale;
    return TSuiteRetaillage::Reagencer;
  }
  ALargeurs[derniere] = signe * static_cast<int32_t>(reste);
  return TSuiteRetaillage::Aucune;
}

}  // namespace korvo
