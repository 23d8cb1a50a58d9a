// Help sheets as any bytes: the text form gives a sheet or raises its read error, the title decoder an empty or a
// decoded title; a sheet read back writes a text that reads back to the same sheet, whose title decodes to its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Librairies/DialoguesKorvo/FicheAideTexte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
  const std::string titre = DecoderTitreAide(texte);
  if (titre.size() > taille * 4) std::abort();
  (void)NomFichierRTFValide(texte);
  (void)LienWebAutorise(texte);
  TFicheAideTexte fiche;
  try {
    fiche = LireFicheAideTexte(texte);
  } catch (const EFicheAideIllisible&) {
    return 0;
  }
  const std::string ecrit = EcrireFicheAideTexte(fiche);
  if (!(LireFicheAideTexte(ecrit) == fiche)) std::abort();
  // The written title decodes to the sheet's own when it starts with a printable character other than a blank and
  // holds no quote (a doubled quote empties it; the decoder skips a first blank).
  const std::string& t = fiche.Titre;
  if (!t.empty() && t[0] > ' ' && t[0] < 0x7F && t.find('\'') == std::string::npos && DecoderTitreAide(ecrit) != t)
    std::abort();
  return 0;
}
