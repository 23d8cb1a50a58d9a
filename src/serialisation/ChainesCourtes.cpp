#include "serialisation/ChainesCourtes.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/ConversionsTextes.h"
#include "serialisation/Formatter.h"

namespace korvo {

std::string ChaineCourteVersString(uint16_t longueur, const char16_t* caracteres, int32_t capacite) {
  if (longueur > capacite) throw Exception(Format(ChainesCourtes_RS_LongueurInvalide, {longueur, capacite}));
  return Utf16VersUtf8(caracteres, longueur);
}

void StringVersChaineCourte(uint16_t& longueur, char16_t* caracteres, std::string_view texte, int32_t capacite) {
  const std::u16string large = Utf8VersUtf16(texte);
  size_t n = std::min(large.size(), static_cast<size_t>(capacite));
  // A cut never separates the two halves of a surrogate pair.
  if (n < large.size() && n > 0 && large[n - 1] >= 0xD800 && large[n - 1] < 0xDC00) --n;
  std::copy_n(large.data(), n, caracteres);
  std::fill(caracteres + n, caracteres + capacite, u'\0');
  longueur = static_cast<uint16_t>(n);
}

std::string ChaineCourteAnsiVersString(uint8_t longueur, const uint8_t* caracteres, int32_t capacite) {
  if (longueur > capacite) throw Exception(Format(ChainesCourtes_RS_LongueurInvalideAnsi, {longueur, capacite}));
  return AnsiVersUtf8(caracteres, longueur);
}

void StringVersChaineCourteAnsi(uint8_t& longueur, uint8_t* caracteres, std::string_view texte, int32_t capacite) {
  const std::string ansi = Utf8VersAnsi(texte);
  const size_t n = std::min(ansi.size(), static_cast<size_t>(capacite));
  std::copy_n(reinterpret_cast<const uint8_t*>(ansi.data()), n, caracteres);
  std::fill(caracteres + n, caracteres + capacite, uint8_t{0});
  longueur = static_cast<uint8_t>(n);
}

TypeNetVersion::TypeNetVersion(const TypeVersion& version) : NomApplication(version.NomApplication) {
  uint32_t* numeros[] = {&NoVersion, &NoSousVersion, &NoRelease, &NoSousRelease};
  for (size_t i = 0; i < 4 && i < version.Numeros.size(); ++i) *numeros[i] = version.Numeros[i];
}

TypeNetVersion::operator TypeVersion() const {
  return TypeVersion::Create({static_cast<uint8_t>(NoVersion), static_cast<uint8_t>(NoSousVersion),
                              static_cast<uint8_t>(NoRelease), static_cast<uint8_t>(NoSousRelease)},
                             NomApplication.Texte());
}

namespace {

// A wide short string of any capacity starts with its length and its characters.
std::u16string_view TexteLarge(const void* valeur) {
  uint16_t longueur;
  std::memcpy(&longueur, valeur, sizeof longueur);
  return {reinterpret_cast<const char16_t*>(static_cast<const char*>(valeur) + 2), longueur};
}

std::string TexteAnsi(const void* valeur) {
  const auto* octets = static_cast<const uint8_t*>(valeur);
  return AnsiVersUtf8(octets + 1, octets[0]);
}

}  // namespace

int32_t TComparerChaineCourte::ComparerChaineCourte(const void* a, const void* b) {
  return ComparerTextesLocale(TexteLarge(a), TexteLarge(b), true);
}

int32_t TComparerChaineCourteAnsi::ComparerChaineCourteAnsi(const void* a, const void* b) {
  return ComparerTextesLocale(TexteAnsi(a), TexteAnsi(b), true);
}

int32_t TAuxSerializerChaineCourte::SerialiserChaineCourte(int32_t capacite, TypeModeSerialisation mode, void* valeur,
                                                           IFormatterTypesSimples* formateur) {
  auto* longueur = static_cast<uint16_t*>(valeur);
  auto* caracteres = reinterpret_cast<char16_t*>(static_cast<char*>(valeur) + 2);
  if (mode == mSerialise) return formateur->EcrireString(ChaineCourteVersString(*longueur, caracteres, capacite));
  std::string texte;
  const int32_t n = formateur->LireString(texte);
  if (n >= 0) StringVersChaineCourte(*longueur, caracteres, texte, capacite);
  return n;
}

int32_t TAuxSerializerChaineCourte::SerialiserChaineCourteAnsi(int32_t capacite, TypeModeSerialisation mode,
                                                               void* valeur, IFormatterTypesSimples* formateur) {
  auto* longueur = static_cast<uint8_t*>(valeur);
  uint8_t* caracteres = longueur + 1;
  if (mode == mSerialise) return formateur->EcrireString(ChaineCourteAnsiVersString(*longueur, caracteres, capacite));
  std::string texte;
  const int32_t n = formateur->LireString(texte);
  if (n >= 0) StringVersChaineCourteAnsi(*longueur, caracteres, texte, capacite);
  return n;
}

std::string TAuxStringReprChaineCourte::ToStringRepr(const void* valeur) {
  const std::u16string_view t = TexteLarge(valeur);
  return Utf16VersUtf8(t.data(), t.size());
}

std::string TAuxStringReprChaineCourteAnsi::ToStringRepr(const void* valeur) { return TexteAnsi(valeur); }

}  // namespace korvo
