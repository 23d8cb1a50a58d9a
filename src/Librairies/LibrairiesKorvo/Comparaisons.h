// Three-way comparison functions of sorting code: each writes -1, 0 or 1 to AResultat and answers true when the
// values differ. Texts compare by French collation (fixed, never the machine's locale).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace korvo {

bool ComparerEntiers(int32_t A, int32_t B, int32_t& AResultat);
bool ComparerOctets(uint8_t A, uint8_t B, int32_t& AResultat);
bool ComparerCardinaux(uint32_t A, uint32_t B, int32_t& AResultat);
// Byte by byte, unsigned; the first differing byte decides.
bool ComparerMemoire(const void* A, const void* B, size_t ALongueur, int32_t& AResultat);
// Case-sensitive; punctuation weighs only when the letters are equal.
bool ComparerChaines(std::string_view A, std::string_view B, int32_t& AResultat);
// Ignoring case; punctuation weighs only when the letters are equal.
bool ComparerChainesSansCasse(std::string_view A, std::string_view B, int32_t& AResultat);
// Ignoring case, punctuation sorted as symbols (string sort).
bool ComparerChainesTriTexte(std::string_view A, std::string_view B, int32_t& AResultat);
bool ComparerReels(double A, double B, int32_t& AResultat);
// Equal when bit for bit identical or within 1E-15 of the smaller magnitude (at least 1E-15).
bool ComparerReelsTolerance(double A, double B, int32_t& AResultat);

}  // namespace korvo
