#include "Librairies/LibrairiesKorvo/Comparaisons.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Librairies/LibrairiesKorvo/CollateurFrancais.h"
#include "Librairies/LibrairiesKorvo/ComparaisonOrdinale.h"

namespace korvo {

namespace {

template <class T>
bool Ecrire(T A, T B, int32_t& AResultat) {
  AResultat = (A > B) - (A < B);
  return AResultat != 0;
}

// Word sort keeps punctuation for the last tie-break (shifted, quaternary); string sort weighs it as symbols.
enum TCollation : uint32_t { Mots = 0, Symboles = 1 };

void ReglerCollateur(icu::Collator& c, uint32_t genre, UErrorCode& erreur) {
  if (genre == Mots) {
    c.setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_SHIFTED, erreur);
    c.setStrength(icu::Collator::QUATERNARY);
  } else {
    c.setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, erreur);
    c.setStrength(icu::Collator::TERTIARY);
  }
}

bool ComparerTextes(std::string_view A, std::string_view B, TCollation genre, bool sansCasse, int32_t& AResultat) {
  icu::UnicodeString a = icu::UnicodeString::fromUTF8(icu::StringPiece(A.data(), static_cast<int32_t>(A.size())));
  icu::UnicodeString b = icu::UnicodeString::fromUTF8(icu::StringPiece(B.data(), static_cast<int32_t>(B.size())));
  if (sansCasse) {
    a.foldCase();
    b.foldCase();
  }
  const icu::Collator* c = CollateurFrancais(&ReglerCollateur, genre);
  if (!c) {  // no collation data: ordinal order keeps sorting total
    std::string x, y;
    a.toUTF8String(x);
    b.toUTF8String(y);
    AResultat = ComparerOrdinalUtf16(x, y);
    return AResultat != 0;
  }
  UErrorCode erreur = U_ZERO_ERROR;
  AResultat = SigneCollation(c->compare(a, b, erreur));
  return AResultat != 0;
}

}  // namespace

bool ComparerEntiers(int32_t A, int32_t B, int32_t& AResultat) { return Ecrire(A, B, AResultat); }
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& AResultat) { return Ecrire(A, B, AResultat); }
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& AResultat) { return Ecrire(A, B, AResultat); }

bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int32_t& AResultat) {
  const int r = ALongueur == 0 ? 0 : std::memcmp(A, B, ALongueur);
  AResultat = (r > 0) - (r < 0);
  return AResultat != 0;
}

bool ComparerChaines(std::string_view A, std::string_view B, int32_t& AResultat) {
  return ComparerTextes(A, B, Mots, false, AResultat);
}

bool ComparerChainesSansCasse(std::string_view A, std::string_view B, int32_t& AResultat) {
  return ComparerTextes(A, B, Mots, true, AResultat);
}

bool ComparerChainesTriTexte(std::string_view A, std::string_view B, int32_t& AResultat) {
  return ComparerTextes(A, B, Symboles, true, AResultat);
}

bool ComparerReels(double A, double B, int32_t& AResultat) { return Ecrire(A, B, AResultat); }

bool ComparerReelsTolerance(double A, double B, int32_t& AResultat) {
  if (std::memcmp(&A, &B, sizeof(double)) == 0) {
    AResultat = 0;
    return false;
  }
  const double tolerance = std::max(1e-15, 1e-15 * std::min(std::fabs(A), std::fabs(B)));
  if (std::fabs(A - B) <= tolerance) {
    AResultat = 0;
    return false;
  }
  return Ecrire(A, B, AResultat);
}

}  // namespace korvo
