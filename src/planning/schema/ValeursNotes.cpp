#include "planning/schema/ValeursNotes.h"

namespace korvo {

uint16_t DiviserValeurNote(uint16_t AValeur, uint16_t ADiviseur) {
  if (ADiviseur == 0) return NoteAucuneValeur;
  if (ADiviseur == 1) return AValeur;
  const uint32_t entier = AValeur >> 8;
  const uint32_t centiemes = AValeur & 0xFFu;
  uint32_t quotient = entier / ADiviseur;
  uint32_t reste = (centiemes + (entier % ADiviseur) * 100u + ADiviseur / 2u) / ADiviseur;
  if (reste >= 100) {  // 1.99 / 2 is 1.00, not 0 and 100 hundredths
    quotient += reste / 100;
    reste %= 100;
  }
  return static_cast<uint16_t>(quotient * 256u + reste);
}

double NoteVersReel(uint16_t ANote) {
  if (!EstValeurDeNote(ANote)) return 0;
  const double valeur = ((ANote >> 8) & 0x7F) + (ANote & 0xFF) / 100.0;
  return (ANote & 0x8000) ? -valeur : valeur;
}

double ValeurVersReel(uint16_t AValeur) { return (AValeur >> 8) + (AValeur & 0xFF) / 100.0; }

}  // namespace korvo
