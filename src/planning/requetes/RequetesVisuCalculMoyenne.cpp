#include "planning/requetes/RequetesVisuCalculMoyenne.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

struct TypeTextesCode {
  int16_t Code;
  const TChaineRessource* Long;
  const TChaineRessource* Court;
};

const TypeTextesCode TextesCodes[] = {
    {NoteAbsent, &RequetesVisuCalculMoyenne_RS_ChaineAbsent, &RequetesVisuCalculMoyenne_RS_ChaineAbsentIDNB},
    {NoteDispense, &RequetesVisuCalculMoyenne_RS_ChaineDispense, &RequetesVisuCalculMoyenne_RS_ChaineDispenseIDNB},
    {NoteNonNote, &RequetesVisuCalculMoyenne_RS_ChaineNonNote, &RequetesVisuCalculMoyenne_RS_ChaineNonNoteIDNB},
    {NoteInapte, &RequetesVisuCalculMoyenne_RS_ChaineInapte, &RequetesVisuCalculMoyenne_RS_ChaineDispenseIDNB},
    {NoteNonRendu, &RequetesVisuCalculMoyenne_RS_ChaineNonRendu, &RequetesVisuCalculMoyenne_RS_ChaineNonNoteIDNB},
};

std::string Chiffres(uint32_t AValeur, size_t ALargeur) {
  std::string texte = std::to_string(AValeur);
  if (texte.size() < ALargeur) texte.insert(0, ALargeur - texte.size(), '0');
  return texte;
}

[[noreturn]] void ErreurConversion(std::string_view ATexte) {
  throw EConvertError(Format(RequetesVisuCalculMoyenne_RS_NoteIncorrecte, {std::string(ATexte)}));
}

// The platform's decimal form with the decimal comma: blanks around, a sign, digits with at most one comma (at
// least one digit in all), an exponent "E" with its own sign and digits.
double LireDecimal(std::string_view ATexte) {
  std::string texte = Rogner(ATexte);
  std::string c;  // the same number in the C form
  size_t i = 0;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) c += texte[i++];
  bool chiffres = false, virgule = false;
  for (; i < texte.size(); ++i) {
    const char k = texte[i];
    if (k >= '0' && k <= '9') {
      chiffres = true;
      c += k;
    } else if (k == ',' && !virgule) {
      virgule = true;
      c += '.';
    } else {
      break;
    }
  }
  if (!chiffres) ErreurConversion(ATexte);
  if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) c += texte[i++];
    const size_t debut = i;
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i) c += texte[i];
    if (i == debut) ErreurConversion(ATexte);
  }
  if (i != texte.size()) ErreurConversion(ATexte);
  if (!c.empty() && c[0] == '+') c.erase(0, 1);
  double valeur = 0;
  const auto [fin, erreur] = std::from_chars(c.data(), c.data() + c.size(), valeur);  // never the locale
  if (erreur != std::errc() || fin != c.data() + c.size()) ErreurConversion(ATexte);
  return valeur;
}

}  // namespace

std::string TRequetesVisuCalculMoyenne::TexteCodeNote(TypeNote ANote, bool ACourt) {
  for (const TypeTextesCode& t : TextesCodes)
    if (ANote == CodeNote(t.Code)) return LireChaine(ACourt ? *t.Court : *t.Long);
  return {};
}

std::string TRequetesVisuCalculMoyenne::StrNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt) {
  if (!EstValeurDeNote(ANote)) return TexteCodeNote(ANote, ACourt);
  uint32_t entier = PartieEntiereNote(ANote);
  const uint32_t centiemes = CentiemesNote(ANote);
  const bool negatif = SigneNote(ANote) < 0;
  if (!negatif && entier >= 100) {
    uint32_t dixiemes = (centiemes + 5) / 10;
    if (dixiemes >= 10) {
      entier += dixiemes / 10;
      dixiemes %= 10;
    }
    return std::to_string(entier) + "," + std::to_string(dixiemes);
  }
  // A negative value that rounds to nothing stays "0,00", without sign (as the decimal formats of the platform).
  const bool signe = negatif && (entier != 0 || centiemes != 0);
  return (signe ? "-" : "") + Chiffres(entier, ADeuxChiffres ? 2 : 1) + "," + Chiffres(centiemes, 2);
}

TypeNote TRequetesVisuCalculMoyenne::NoteDepuisTexte(std::string_view ATexte) {
  return TTextesCodesNote().NoteDepuisTexte(ATexte);
}

TTextesCodesNote::TTextesCodesNote() {
  static_assert(std::size(TextesCodes) == std::tuple_size_v<decltype(FLongs)>);
  for (size_t i = 0; i < FLongs.size(); ++i) FLongs[i] = LireChaine(*TextesCodes[i].Long);
}

TypeNote TTextesCodesNote::NoteDepuisTexte(std::string_view ATexte) const {
  if (ATexte.empty()) return CodeNote(NoteMoyenneVide);
  for (size_t i = 0; i < FLongs.size(); ++i)
    if (EgalesSansCasse(ATexte, FLongs[i])) return CodeNote(TextesCodes[i].Code);
  const double valeur = LireDecimal(ATexte);
  if (!std::isfinite(valeur) || std::fabs(valeur) >= 128.0) ErreurConversion(ATexte);
  return ReelEnNote(valeur);
}

}  // namespace korvo
