// Week-list texts and date-text formats as users type them: the reader must end on every input and keep to
// weeks 1..52, and the date texts must be written for any format ("?" for no week).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "serialisation/Valeurs/MethodesDomaine.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const TDateTime premiere = EncoderDate(2024, 9, 2);
  for (bool calendaire : {false, true}) {
    const TypeDomaine d = TMethodesDomaine::CreerDepuisStrDomaine(texte, calendaire, premiere);
    if ((d.Valeur() & ~MasqueSemainesValides) != 0) __builtin_trap();
    // What the reader writes, it reads back.
    if (!calendaire && !(TMethodesDomaine::CreerDepuisStrDomaine(TMethodesDomaine::ToStrDomaine(d, false, premiere),
                                                                 false, premiere) == d))
      __builtin_trap();
  }
  const TypeDomaine semaines = TypeDomaine::Intervalle(3, 20) + TypeDomaine::Semaine(40);
  (void)TMethodesDomaineZK::ToStrDatesZK(semaines, premiere, 1, 5, texte);
  if (TMethodesDomaineZK::ToStrDateZK(DomaineVide, premiere, 1, 5, texte) != "?") __builtin_trap();
  (void)TMethodesDomaineZK::ToStrDatePremiereSemaineZK(semaines, premiere, 2, texte);
  return 0;
}
