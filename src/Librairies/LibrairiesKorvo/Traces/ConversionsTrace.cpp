#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"

namespace korvo {

namespace {

// Best-fit 7-bit ASCII: accents dropped by ICU's Latin-ASCII rules, any other character "?".
std::string VersAscii7(std::string_view texte) {
  static std::mutex verrou;
  static std::unique_ptr<icu::Transliterator> translitterateur = [] {
    UErrorCode statut = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, statut));
    return U_SUCCESS(statut) ? std::move(t) : nullptr;
  }();
  icu::UnicodeString u =
      icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
  if (translitterateur) {
    std::lock_guard garde(verrou);
    translitterateur->transliterate(u);
  }
  std::string resultat;
  for (int32_t i = 0; i < u.length();) {
    const UChar32 c = u.char32At(i);
    resultat += c < 128 ? static_cast<char>(c) : '?';
    i += U16_LENGTH(c);
  }
  return resultat;
}

}  // namespace

std::string ConvertirParEncodage(std::string_view AText, const TEncodage& AEncodage) {
  std::string octets;
  AEncodage.Encoder(AText, octets);
  return AEncodage.Decoder(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
}

bool ContientNonAscii(std::string_view AText) {
  for (char c : AText)
    if (static_cast<unsigned char>(c) > 127) return true;
  return false;
}

std::string ConvertirEnNomFichier(std::string_view AText) {
  std::string resultat;
  for (char c : VersAscii7(AText)) {
    if (c == ' ') {
      resultat += '_';
      continue;
    }
    switch (c) {
      case '?':
      case '*':
      case ',':
      case '"':
      case '~':
      case '/':
      case '\\':
      case '<':
      case '>':
      case ':':
      case '|':
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string ConvertirTexteTrace(std::string_view AText, int AGenre) {
  if (AGenre == 1) return EnMinuscules(AText);
  if (AGenre == 3) return VersAscii7(EnMinuscules(AText));
  return std::string(AText);
}

}  // namespace korvo
