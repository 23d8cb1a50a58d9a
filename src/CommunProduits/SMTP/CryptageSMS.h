// The byte scrambling the SMS gateway speaks: a running 16-bit key that follows the scrambled bytes, behind the
// marker "xml=". Kept for the gateway's sake only: it hides nothing, the exchange is protected by HTTPS.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(CryptageSMS, MauvaisFormatFlux, "Format de flux incorrect.");

// A scrambled stream without its marker.
KORVO_EXCEPTION(EMauvaisFormat, Exception);

// The gateway's constants: the first key, the multiplier and the increment.
struct TypeCleCryptageSMS {
  uint16_t Depart = 0x71B5;
  uint16_t Multiplicateur = 0x4D17;
  uint16_t Increment = 0x6B3C;
};

// Replaces the bytes by "xml=" followed by their scrambled form.
void CrypterFlux(std::vector<uint8_t>& AFlux, const TypeCleCryptageSMS& ACle = {});
// Replaces "xml=" and the scrambled bytes by the plain bytes; EMauvaisFormat without the marker.
void DecrypterFlux(std::vector<uint8_t>& AFlux, const TypeCleCryptageSMS& ACle = {});

}  // namespace korvo
