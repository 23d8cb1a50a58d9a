#include "planning/schema/ValeursNotes.h"

namespace korvo {

uint32_t DiviserSommeNotes(uint32_t ASomme, uint32_t ANombre) {
  if (ANombre == 0) return NoteAucuneValeur;
  if (ANombre == 1) return ASomme;
  const uint64_t entier = ASomme >> 8;
  const uint64_t centiemes = ASomme & 0xFFu;
  uint64_t quotient = entier / ANombre;
  uint64_t reste = (centiemes + (entier % ANombre) * 100u + ANombre / 2u) / ANombre;
  if (reste >= 100) {  // 1.99 / 2 is 1.00, not 0 and 100 hundredths
    quotient += reste / 100;
    reste %= 100;
  }
  return static_cast<uint32_t>(quotient * 256u + reste);
}

uint16_t DiviserValeurNote(uint16_t AValeur, uint16_t ADiviseur) {
  return static_cast<uint16_t>(DiviserSommeNotes(AValeur, ADiviseur));
}

double NoteVersReel(uint16_t ANote) {
  if (!EstValeurDeNote(ANote)) return 0;
  const double valeur = ((ANote >> 8) & 0x7F) + (ANote & 0xFF) / 100.0;
  return (ANote & 0x8000) ? -valeur : valeur;
}

double ValeurVersReel(uint16_t AValeur) { return (AValeur >> 8) + (AValeur & 0xFF) / 100.0; }

}  // namespace korvo
