#include "serialisation/ConversionsTextes.h"

#include "Librairies/LibrairiesKorvo/Encodage.h"

namespace korvo {

std::string AnsiVersUtf8(const uint8_t* octets, size_t longueur) { return TEncodage::Ansi().Decoder(octets, longueur); }

std::string Utf8VersAnsi(std::string_view texte) {
  std::string octets;
  TEncodage::Ansi().Encoder(texte, octets);
  return octets;
}

}  // namespace korvo
