#include "ConversionsTextes.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>

namespace korvo {

std::u16string Utf8VersUtf16(std::string_view texte) {
  if (texte.empty()) return {};
  UErrorCode erreur = U_ZERO_ERROR;
  int32_t taille = 0;
  u_strFromUTF8WithSub(nullptr, 0, &taille, texte.data(), static_cast<int32_t>(texte.size()), 0xFFFD, nullptr,
                       &erreur);
  std::u16string resultat(static_cast<size_t>(taille), u'\0');
  erreur = U_ZERO_ERROR;
  u_strFromUTF8WithSub(reinterpret_cast<UChar*>(resultat.data()), taille, &taille, texte.data(),
                       static_cast<int32_t>(texte.size()), 0xFFFD, nullptr, &erreur);
  if (U_FAILURE(erreur)) return {};
  return resultat;
}

std::string Utf16VersUtf8(const char16_t* texte, size_t longueur) {
  if (longueur == 0) return {};
  UErrorCode erreur = U_ZERO_ERROR;
  int32_t taille = 0;
  u_strToUTF8WithSub(nullptr, 0, &taille, reinterpret_cast<const UChar*>(texte), static_cast<int32_t>(longueur),
                     0xFFFD, nullptr, &erreur);
  std::string resultat(static_cast<size_t>(taille), '\0');
  erreur = U_ZERO_ERROR;
  u_strToUTF8WithSub(resultat.data(), taille, &taille, reinterpret_cast<const UChar*>(texte),
                     static_cast<int32_t>(longueur), 0xFFFD, nullptr, &erreur);
  if (U_FAILURE(erreur)) return {};
  return resultat;
}

namespace {

// Windows-1252 bytes 0x80..0x9F; 0xFFFD marks the unassigned ones.
constexpr std::array<char16_t, 32> kCp1252{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char16_t DepuisAnsi(uint8_t o) { return o >= 0x80 && o < 0xA0 ? kCp1252[o - 0x80] : static_cast<char16_t>(o); }

uint8_t VersAnsi(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
  for (size_t i = 0; i < kCp1252.size(); ++i)
    if (kCp1252[i] == c && c != 0xFFFD) return static_cast<uint8_t>(0x80 + i);
  return '?';
}

icu::Collator* Collateur(bool ignorerCasse) {
  // One collator per thread and strength: ICU collators are not shared between threads.
  thread_local std::unique_ptr<icu::Collator> collateurs[2];
  auto& c = collateurs[ignorerCasse ? 1 : 0];
  if (!c) {
    UErrorCode erreur = U_ZERO_ERROR;
    c.reset(icu::Collator::createInstance(icu::Locale::getFrance(), erreur));
    if (U_FAILURE(erreur)) c.reset();
    if (c) c->setStrength(ignorerCasse ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
  }
  return c.get();
}

int32_t Signe(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

std::string AnsiVersUtf8(const uint8_t* octets, size_t longueur) {
  std::u16string texte(longueur, u'\0');
  for (size_t i = 0; i < longueur; ++i) texte[i] = DepuisAnsi(octets[i]);
  return Utf16VersUtf8(texte);
}

std::string Utf8VersAnsi(std::string_view texte) {
  const std::u16string large = Utf8VersUtf16(texte);
  std::string resultat;
  resultat.reserve(large.size());
  for (size_t i = 0; i < large.size(); ++i) {
    const char16_t c = large[i];
    // A surrogate pair is one character outside the code page.
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < large.size() && large[i + 1] >= 0xDC00 && large[i + 1] < 0xE000) ++i;
    resultat.push_back(static_cast<char>(c >= 0xD800 && c < 0xE000 ? '?' : VersAnsi(c)));
  }
  return resultat;
}

int32_t ComparerTextesLocale(std::u16string_view a, std::u16string_view b, bool ignorerCasse) {
  icu::Collator* c = Collateur(ignorerCasse);
  if (!c) return Signe(a.compare(b));
  UErrorCode erreur = U_ZERO_ERROR;
  const UCollationResult r = c->compare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                                        reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()),
                                        erreur);
  if (U_FAILURE(erreur)) return Signe(a.compare(b));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int32_t ComparerTextesLocale(std::string_view a, std::string_view b, bool ignorerCasse) {
  icu::Collator* c = Collateur(ignorerCasse);
  if (!c) return Signe(a.compare(b));
  UErrorCode erreur = U_ZERO_ERROR;
  const UCollationResult r = c->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), erreur);
  if (U_FAILURE(erreur)) return Signe(a.compare(b));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace korvo
