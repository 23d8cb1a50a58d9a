#include "serialisation/InfoType.h"

#include "serialisation/ConversionsTextes.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace korvo {

std::string_view NomGenreType(TTypeKind genre) {
  static constexpr std::array<std::string_view, 22> noms{
      "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",   "tkSet",    "tkClass",
      "tkMethod",  "tkWChar",    "tkLString", "tkWString",     "tkVariant", "tkArray",    "tkRecord", "tkInterface",
      "tkInt64",   "tkDynArray", "tkUString", "tkClassRef",    "tkPointer", "tkProcedure"};
  const auto i = static_cast<size_t>(genre);
  return i < noms.size() ? noms[i] : std::string_view("tkUnknown");
}

namespace detail {

std::string NomTypeDemangle(const char* nomMangle) {
  int statut = 0;
  std::unique_ptr<char, void (*)(void*)> nom(abi::__cxa_demangle(nomMangle, nullptr, nullptr, &statut), std::free);
  std::string resultat = statut == 0 && nom ? nom.get() : nomMangle;
  // Our own types are named without their namespace.
  for (std::string_view prefixe : {"korvo::"}) {
    for (size_t p = resultat.find(prefixe); p != std::string::npos; p = resultat.find(prefixe))
      resultat.erase(p, prefixe.size());
  }
  return resultat;
}

std::string TexteEntier(int64_t v) { return std::to_string(v); }
std::string TexteNonSigne(uint64_t v) { return std::to_string(v); }

std::string TexteFlottant(long double v) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.15Lg", v);
  return tampon;
}

std::string TexteEnsemble(const uint8_t* octets, int32_t bas, int32_t min, int32_t max) {
  std::string texte = "[";
  for (int32_t o = min; o <= max; ++o) {
    if (!(octets[(o - bas) / 8] & (1u << ((o - bas) % 8)))) continue;
    if (texte.size() > 1) texte += ',';
    texte += std::to_string(o);
  }
  return texte + "]";
}

std::string TexteUtf16(const char16_t* texte, size_t longueur) { return Utf16VersUtf8(texte, longueur); }

}  // namespace detail
}  // namespace korvo
