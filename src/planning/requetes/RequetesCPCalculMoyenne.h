// The grade word: one 16-bit word per grade, the whole part in bits 14-8, the sign in bit 15, the hundredths (0 to
// 99) in bits 7-0; the words -7 to -1 (0xFFF9 to 0xFFFF) are special codes (see planning/schema/ValeursNotes.h). A
// sum of grades is a 32-bit word of the same layout without sign (whole part from bit 8 up). Plain functions, safe
// from any thread; TRequetesCPCalculMoyenne, the base of the averages query object.
#pragma once

#include <cstdint>

#include "planning/schema/ValeursNotes.h"
#include "tables/BaseXi.h"

namespace korvo {

using TypeNote = uint16_t;
using TypeSommeNotes = uint32_t;

// The special codes, as signed values of the word.
inline constexpr int16_t NoteSansTexte = -1;
inline constexpr int16_t NoteMoyenneVide = -2;  // also the mean of nothing (NoteAucuneValeur)
inline constexpr int16_t NoteAbsent = -3;
inline constexpr int16_t NoteDispense = -4;
inline constexpr int16_t NoteNonNote = -5;
inline constexpr int16_t NoteInapte = -6;
inline constexpr int16_t NoteNonRendu = -7;

// The word of a special code.
constexpr TypeNote CodeNote(int16_t ACode) { return static_cast<TypeNote>(ACode); }

// Centiemes + PartieEntiere x 256, the whole part taken on 8 bits.
constexpr TypeNote FabriquerNote(uint32_t APartieEntiere, uint8_t ACentiemes) {
  return static_cast<TypeNote>(((APartieEntiere & 0xFFu) << 8) | ACentiemes);
}
constexpr TypeNote NoteNegative(TypeNote ANote) { return static_cast<TypeNote>(ANote | 0x8000u); }
constexpr TypeNote NoteSansSigne(TypeNote ANote) { return static_cast<TypeNote>(ANote & 0x7FFFu); }
// 0 for a special code, -1 when the sign bit is set, +1 otherwise.
constexpr int32_t SigneNote(TypeNote ANote) { return !EstValeurDeNote(ANote) ? 0 : (ANote & 0x8000u) ? -1 : 1; }
// The whole part, bits 14-8 (the sign bit is not a part of it).
constexpr uint8_t PartieEntiereNote(TypeNote ANote) { return static_cast<uint8_t>((ANote >> 8) & 0x7Fu); }
constexpr uint8_t CentiemesNote(TypeNote ANote) { return static_cast<uint8_t>(ANote & 0xFFu); }

// (whole part + hundredths / 100) x SigneNote: 0.0 for a special code. The same rule as NoteVersReel.
inline double NoteEnReel(TypeNote ANote) { return NoteVersReel(ANote); }
// Whole part Trunc(|v|), hundredths Trunc(fraction x 100 + 0.01) (2.3 gives 2 and 30, 2.999 gives 2 and 99; a
// fraction that reaches 100 hundredths carries into the whole part); the sign bit set when v < 0. The whole part is
// taken on 7 bits (values from 128 up do not fit a grade).
TypeNote ReelEnNote(double AValeur);

// Centiemes + PartieEntiere x 256 on 32 bits.
constexpr TypeSommeNotes FabriquerSommeNotes(uint32_t APartieEntiere, uint8_t ACentiemes) {
  return (APartieEntiere << 8) + ACentiemes;
}
inline double SommeNotesEnReel(TypeSommeNotes ASomme) { return (ASomme >> 8) + (ASomme & 0xFFu) / 100.0; }
// The magnitude of a grade: bits 14-8 + hundredths / 100.
inline double NoteSansSigneEnReel(TypeNote ANote) { return PartieEntiereNote(ANote) + CentiemesNote(ANote) / 100.0; }
// DiviserSommeNotes (planning/schema/ValeursNotes.h): the mean of a sum, 0xFFFE (code -2) for a count of 0.

// The averages query object as the grading code sees it: the highest grade of the base. Main thread only, as the
// base that owns it.
class TRequetesCPCalculMoyenne : public TRequetesXi {
  KORVO_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)
 public:
  virtual TypeNote NoteMaximale() const = 0;
};

}  // namespace korvo
