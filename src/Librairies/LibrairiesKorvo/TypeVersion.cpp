#include "Librairies/LibrairiesKorvo/TypeVersion.h"

#include <algorithm>
#include <utility>

namespace korvo {

TypeVersion TypeVersion::Create(std::vector<uint8_t> ANumeros, std::string ANomApplication) {
  return TypeVersion{std::move(ANumeros), std::move(ANomApplication)};
}

TypeVersion TypeVersion::Create(const TypeVersion& AVersion, int32_t ANombre) {
  TypeVersion v{{}, AVersion.NomApplication};
  v.Numeros.resize(static_cast<size_t>(std::max(ANombre, 0)), 0);
  std::copy_n(AVersion.Numeros.begin(), std::min(v.Numeros.size(), AVersion.Numeros.size()), v.Numeros.begin());
  return v;
}

std::string TypeVersion::EnChaine(std::string_view ASeparateur, int32_t ADebut) const {
  std::string texte;
  for (size_t i = static_cast<size_t>(std::max(ADebut, 0)); i < Numeros.size(); ++i) {
    if (i > static_cast<size_t>(std::max(ADebut, 0))) texte += ASeparateur;
    texte += std::to_string(Numeros[i]);
  }
  return texte;
}

int32_t TypeVersion::ComparerNumeros(std::span<const uint8_t> A, std::span<const uint8_t> B) {
  const size_t n = std::min(A.size(), B.size());
  for (size_t i = 0; i < n; ++i)
    if (A[i] != B[i]) return A[i] < B[i] ? -1 : 1;
  return A.size() == B.size() ? 0 : (A.size() < B.size() ? -1 : 1);
}

int32_t TypeVersion::Comparer(const TypeVersion& A, const TypeVersion& B) {
  return ComparerNumeros(A.Numeros, B.Numeros);
}

}  // namespace korvo
