#include "http/clientweb/HttpChaineNote.h"

#include <charconv>
#include <cmath>

#include "planning/requetes/RequetesVisuCalculMoyenne.h"

namespace korvo {

namespace {

bool EstCodeSpecial(double AValeur) {
  for (int16_t code = NoteNonRendu; code <= NoteSansTexte; ++code)
    if (AValeur == code) return true;
  return false;
}

}  // namespace

std::string THttpChaineNote::TypeNoteToString(TRequetesVisuCalculMoyenne*, TypeNote AValeur) {
  if (!EstValeurDeNote(AValeur)) return TRequetesVisuCalculMoyenne::TexteCodeNote(AValeur, false);
  return TRequetesVisuCalculMoyenne::StrNote(AValeur, false, false);
}

std::string THttpChaineNote::TypeLongNoteToString(TRequetesVisuCalculMoyenne*, TypeLongNote AValeur) {
  if (EstCodeSpecial(AValeur))
    return TRequetesVisuCalculMoyenne::TexteCodeNote(CodeNote(static_cast<int16_t>(AValeur)), false);
  if (!std::isfinite(AValeur)) return {};
  char tampon[400];
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::fixed, 2);
  if (erreur != std::errc()) return {};
  std::string texte(tampon, fin);  // never the locale: a point, replaced below
  if (texte == "-0.00") texte = "0.00";
  for (char& c : texte)
    if (c == '.') c = ',';
  return texte;
}

TypeNote THttpChaineNote::StringToTypeNote(TRequetesVisuCalculMoyenne*, std::string_view AValeur) {
  // The local decimal separator is the comma: the queries read the text as it comes.
  return TRequetesVisuCalculMoyenne::NoteDepuisTexte(AValeur);
}

TypeNote THttpChaineNote::StringToTypeNote(const TTextesCodesNote& ATextes, std::string_view AValeur) {
  return ATextes.NoteDepuisTexte(AValeur);
}

}  // namespace korvo
