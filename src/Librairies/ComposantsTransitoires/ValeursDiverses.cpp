#include "Librairies/ComposantsTransitoires/ValeursDiverses.h"

#include <algorithm>
#include <charconv>

namespace korvo {

bool ValeurDiverseParDefaut(uint8_t AGenre, TValeurDiverse& AValeur) {
  switch (AGenre) {
    case 0:
      AValeur = int32_t{0};
      return true;
    case 1:
      AValeur = uint32_t{0};
      return true;
    case 2:
      AValeur = int64_t{0};
      return true;
    case 3:
      AValeur = static_cast<long double>(0);
      return true;
    case 4:
      AValeur = std::string();
      return true;
    case 5:
      AValeur = TypeSetOfByte{};
      return true;
    case 6:
      AValeur = TDateTime();
      return true;
    default:
      return false;
  }
}

bool LireEntier64(std::string_view ATexte, int64_t& AValeur) {
  const auto blanc = [](char c) { return c == ' ' || c == '\t'; };
  while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
  while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), v);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return false;
  AValeur = v;
  return true;
}

TypeSetOfByte EnsembleDesCoches(const std::vector<bool>& ACoches, int32_t ADecalage) {
  TypeSetOfByte r;
  for (size_t i = 0; i < ACoches.size(); ++i) {
    const int64_t bit = static_cast<int64_t>(i) + ADecalage;
    if (ACoches[i] && bit >= 0 && bit <= 255) r.Inclure(static_cast<uint8_t>(bit));
  }
  return r;
}

void EcrireEnsemble(TypeSetOfByte& ADestination, const TypeSetOfByte& ASource, int32_t ATaille) {
  const auto n = static_cast<size_t>(std::clamp(ATaille, 0, kTailleEnsembleMaximale));
  std::copy_n(ASource.Octets.begin(), n, ADestination.Octets.begin());
}

int32_t HauteurCadreEnsemble(int32_t ANombre, int32_t AHauteurCase, int32_t AHauteurCadre) {
  const int32_t fin = 10 + ANombre * (AHauteurCase + 5);
  if (AHauteurCadre >= fin) return AHauteurCadre;
  return std::min(fin + 200, 800);
}

}  // namespace korvo
