#include "ConversionsTextes.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/ustring.h>

#include <memory>

#include "Encodage.h"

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
  return TEncodage::Ansi().Decoder(octets, longueur);
}

std::string Utf8VersAnsi(std::string_view texte) {
  std::string octets;
  TEncodage::Ansi().Encoder(texte, octets);
  return octets;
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
