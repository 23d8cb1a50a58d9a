#include "Librairies/LibrairiesKorvo/Textes/EntiteSgml.h"

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {

// 1-based position in characters of a byte offset of a UTF-8 text.
int64_t Position(std::string_view s, size_t octet) {
  int64_t n = 1;
  for (size_t i = 0; i < octet && i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++n;
  return n;
}

// Checks "&#digits;" at [debut, fin] (fin on the ";") and answers the code.
uint32_t CodeNumerique(std::string_view s, size_t debut, size_t fin) {
  std::string_view chiffres = s.substr(debut + 2, fin - debut - 2);
  uint32_t code = 0;
  bool ok = !chiffres.empty() && chiffres.size() <= 5;
  for (char c : chiffres) {
    if (c < '0' || c > '9')
      ok = false;
    else
      code = code * 10 + static_cast<uint32_t>(c - '0');
  }
  if (!ok || code > 65535) throw EConvertError(Format(EntiteSgml_RS_EntiteInvalide, {chiffres, s, Position(s, debut)}));
  return code;
}

[[noreturn]] void NonTerminee(std::string_view s, size_t debut) {
  throw EConvertError(Format(EntiteSgml_RS_EntiteNonTerminee, {s, Position(s, debut)}));
}

}  // namespace

TEntitesSgml::TEntitesSgml() {
  SetVal(34, "&quot;");
  SetVal(38, "&amp;");
  SetVal(60, "&lt;");
  SetVal(62, "&gt;");
}

TEntitesXml::TEntitesXml() { SetVal(39, "&apos;"); }

std::string TEntitesSgml::EntiteDuCaractere(char32_t caractere) const {
  if (auto it = FDict.find(caractere); it != FDict.end()) return it->second;
  return "&#" + std::to_string(static_cast<uint32_t>(caractere)) + ";";
}

void TEntitesSgml::SetVal(char32_t caractere, std::string valeur) {
  if (auto it = FDict.find(caractere); it != FDict.end()) FRevDict.erase(it->second);
  FRevDict[valeur] = caractere;
  FDict[caractere] = std::move(valeur);
}

int32_t TEntitesSgml::CodeDe(std::string_view entite) const {
  auto it = FRevDict.find(std::string(entite));
  return it == FRevDict.end() ? -1 : static_cast<int32_t>(it->second);
}

std::string TEntitesSgml::RemplacerNomsEntitesParCodes(std::string_view s) const {
  std::string r;
  size_t i = 0;
  while (i < s.size()) {
    size_t debut = s.find('&', i);
    if (debut == std::string_view::npos) break;
    size_t fin = s.find(';', debut);
    if (fin == std::string_view::npos) NonTerminee(s, debut);
    r.append(s.substr(i, debut - i));
    if (s.substr(debut, 2) == "&#") {
      CodeNumerique(s, debut, fin);
      r.append(s.substr(debut, fin - debut + 1));
    } else {
      std::string_view nom = s.substr(debut, fin - debut + 1);
      int32_t code = CodeDe(nom);
      if (code < 0) throw EConvertError(Format(EntiteSgml_RS_EntiteInconnue, {nom}));
      r += "&#" + std::to_string(code) + ";";
    }
    i = fin + 1;
  }
  r.append(s.substr(std::min(i, s.size())));
  return r;
}

std::string TEntitesSgml::RemplacerCodesEntitesParNoms(std::string_view s) const {
  std::string r;
  size_t i = 0;
  while (i < s.size()) {
    size_t debut = s.find("&#", i);
    if (debut == std::string_view::npos) break;
    size_t fin = s.find(';', debut);
    if (fin == std::string_view::npos) NonTerminee(s, debut);
    r.append(s.substr(i, debut - i));
    uint32_t code = CodeNumerique(s, debut, fin);
    if (auto it = FDict.find(code); it != FDict.end())
      r += it->second;
    else
      r.append(s.substr(debut, fin - debut + 1));
    i = fin + 1;
  }
  r.append(s.substr(std::min(i, s.size())));
  return r;
}

}  // namespace korvo
