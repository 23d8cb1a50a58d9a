// Frames made where their payload was written: the payload is serialised once after room left for the headers,
// which are then filled in place, so that a large answer reaches the link without being copied again (the bytes of
// AjouterTrame over EcrireEnregistrement). And, on receipt, a payload reassembled by a TDecoupeurTrames handed over
// to whoever keeps it rather than copied. Main thread (the loop's links) only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/Trames.h"

namespace korvo {

// The room a record's frame needs in front of its body: frame header, then record header.
inline constexpr size_t kTeteTrameEnregistrement = kTailleEnteteTrame + kTailleEnteteEnregistrement;

// The 12 header bytes of a record at `sortie`.
void EcrireEnteteEnregistrement(const TypeEnteteEnregistrement& entete, uint8_t* sortie);

// Makes `trame` the frame of the payload it holds after kTailleEnteteTrame bytes left for the header: the header is
// written in place when the payload goes raw, the frame replaced by its compressed form otherwise (AjouterTrame's
// choice for that threshold).
void TerminerTrame(std::vector<uint8_t>& trame, size_t seuilCompression = kSeuilCompressionTrame);
// The same for the frame that `sortie` holds from `debut` on (the bytes before it are kept).
void TerminerTrame(std::vector<uint8_t>& sortie, size_t debut, size_t seuilCompression);

// Makes `trame` (kTeteTrameEnregistrement bytes of room, then the body) the frame of the record of that body.
void TerminerTrameEnregistrement(const TypeEnteteEnregistrement& entete, std::vector<uint8_t>& trame,
                                 size_t seuilCompression = kSeuilCompressionTrame);

// Appends to `sortie` the frame of the record of that body, the bytes of AjouterTrame over EcrireEnregistrement
// without the record made apart first.
void AjouterTrameEnregistrement(std::vector<uint8_t>& sortie, const TypeEnteteEnregistrement& entete,
                                std::span<const uint8_t> corps, size_t seuilCompression = kSeuilCompressionTrame);

// While a TDecoupeurTrames delivers a payload it reassembled in a buffer of its own, the receiver of a part of that
// payload (`partie`, a record's body) may take the buffer instead of copying it: true, and `octets` holds the whole
// payload, `partie` still pointing into it. False (nothing taken) for bytes delivered from elsewhere.
bool PrendreChargeRecue(std::span<const uint8_t> partie, std::vector<uint8_t>& octets);

}  // namespace korvo
