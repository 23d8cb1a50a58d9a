// The 16-bit grade form: the whole part from bit 8 up (bit 15 the sign of a grade or an average), the hundredths
// (0 to 99) in the low byte, so 256 is 1.00; the words 0xFFF9 to 0xFFFF (-7 to -1) are special codes (no value,
// absent, exempt, not graded, unfit, not handed in), not values.
#pragma once

#include <cstdint>

namespace korvo {

inline constexpr uint16_t NoteAucuneValeur = 0xFFFE;  // -2: no value, also the mean of nothing

// False for the special codes -7 ... -1, true otherwise.
constexpr bool EstValeurDeNote(uint16_t ANote) { return ANote < 0xFFF9; }

// A value divided by a divisor: whole part by whole part, the remainder carried into the hundredths, rounded to
// the nearest hundredth (a hundredth count that reaches 100 carries into the whole part). Divisor 0 gives the
// code -2, divisor 1 the value.
uint16_t DiviserValeurNote(uint16_t AValeur, uint16_t ADiviseur);
// The same rule on a 32-bit sum of grades (whole part from bit 8 up, no sign): the mean of a sum over a count.
uint32_t DiviserSommeNotes(uint32_t ASomme, uint32_t ANombre);

// s x (whole part of bits 8-14 + hundredths / 100), s = -1 when bit 15 is set; 0 for a special code.
double NoteVersReel(uint16_t ANote);

// An unsigned value: high byte + low byte / 100.
double ValeurVersReel(uint16_t AValeur);

}  // namespace korvo
