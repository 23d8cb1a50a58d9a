#include "planning/entites/ServiceMaquette.h"

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

std::string PremiersCaracteresMaquette(const std::string& ATexte, size_t ACaracteres) {
  const std::u16string texte = VersUtf16(ATexte);
  if (texte.size() <= ACaracteres) return ATexte;
  size_t fin = ACaracteres;
  if (fin > 0 && texte[fin - 1] >= 0xD800 && texte[fin - 1] <= 0xDBFF) --fin;
  return VersUtf8(std::u16string_view(texte).substr(0, fin));
}

std::string LibelleMaquette(const std::string& ALibelle) { return Rogner(PremiersCaracteresMaquette(ALibelle, 50)); }

uint8_t VieScolaireMaquette(uint8_t AOptions) {
  constexpr uint8_t absences = static_cast<uint8_t>(OptionMaquette(TOVSRB_AfficherAbsencesJustifiees) |
                                                    OptionMaquette(TOVSRB_AfficherAbsencesInjustifiees));
  if ((AOptions & absences) == 0)
    AOptions = static_cast<uint8_t>(AOptions & ~OptionMaquette(TOVSRB_AfficherHeuresCoursObligatoireManques));
  return AOptions;
}

}  // namespace korvo
