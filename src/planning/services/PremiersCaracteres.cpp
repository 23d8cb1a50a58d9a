#include "planning/services/PremiersCaracteres.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

std::string PremiersCaracteres(const std::string& ATexte, int32_t ACaracteres) {
  if (ACaracteres <= 0) return {};
  const std::u16string texte = VersUtf16(ATexte);
  if (texte.size() <= static_cast<size_t>(ACaracteres)) return ATexte;
  size_t fin = static_cast<size_t>(ACaracteres);
  if (texte[fin - 1] >= 0xD800 && texte[fin - 1] <= 0xDBFF) --fin;
  return VersUtf8(std::u16string_view(texte).substr(0, fin));
}

}  // namespace korvo
