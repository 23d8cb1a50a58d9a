// Fuzz target of the script obfuscator: the bytes are a script (or a style sheet) shrunk under every set of options,
// with and without line breaking. Without options the output must read back as the input's tokens: same kinds, texts,
// blanks and line ends (an empty token that only stands for a final empty line aside).
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "http/offuscation/OffuscateurJavascript.h"

namespace {

using korvo::TypeGenreTokenJs;

std::vector<std::tuple<TypeGenreTokenJs, std::string, std::string, int32_t>> Jetons(const std::string& texte) {
  std::vector<std::tuple<TypeGenreTokenJs, std::string, std::string, int32_t>> r;
  korvo::TParseurCodeJs p;
  p.SetChaine(texte);
  for (bool lu = p.AllerAuDebut(); lu; lu = p.Avancer()) {
    if (p.GenreToken() == TypeGenreTokenJs::FIN) __builtin_trap();  // a token read has a kind
    r.emplace_back(p.GenreToken(), p.Token(), p.PreToken(), p.NbPreLignes());
  }
  while (!r.empty() && std::get<0>(r.back()) == TypeGenreTokenJs::VIDE && std::get<2>(r.back()).empty()) r.pop_back();
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  const std::string texte(reinterpret_cast<const char*>(donnees), taille);
  for (const auto langage : {korvo::TypeLangageOffuscation::TLO_Javascript, korvo::TypeLangageOffuscation::TLO_Css}) {
    korvo::TOffuscateurJavascript o(langage);
    for (korvo::TypeOptionsOffuscation options = 0; options <= korvo::TouteOptionOffuscation; ++options)
      for (const int32_t largeur : {0, 16}) {
        const std::string sortie = o.OffuscerChaine(texte, "fuzz.js", options, largeur);
        if (options == 0 && largeur == 0 && Jetons(sortie) != Jetons(texte)) __builtin_trap();
      }
  }
  return 0;
}
