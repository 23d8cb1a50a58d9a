// Frames of the client/server links: a 6-byte header (u8 version 1, u8 format, u32 payload size, little-endian)
// and the payload. Format 0 carries the payload raw; format 1 carries a u32 inflated size and a zlib stream.
// TDecoupeurTrames cuts frames from the bytes of a connection with memory bounded by the bytes received.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

inline constexpr uint8_t kVersionTrame = 1;
inline constexpr uint8_t kFormatTrameBrut = 0;
inline constexpr uint8_t kFormatTrameZlib = 1;
inline constexpr size_t kTailleEnteteTrame = 6;
// Largest payload, and largest inflated payload (200 MiB).
inline constexpr uint32_t kTailleMaxTrame = 209'715'200;
// The links' compression threshold: payloads longer than it go compressed (when deflate can shrink them). The
// default, and the threshold that compresses none (no payload is longer than kTailleMaxTrame).
inline constexpr size_t kSeuilCompressionTrame = 512;
inline constexpr size_t kSansCompressionTrame = kTailleMaxTrame;

KORVO_RS(Trames, SeuilCompressionInvalide,
         "Seuil de compression des trames invalide : \"%s\" (un nombre d'octets de 0 à %d est attendu ; le plus grand "
         "ne compresse rien)");

enum TypeErreurTrame : uint8_t {
  ETR_Aucune,
  ETR_Version,        // version other than 1
  ETR_Format,         // format other than 0 and 1
  ETR_Taille,         // payload or inflated size above the limit
  ETR_Decompression,  // zlib stream damaged, truncated, or not matching its inflated size
};

std::string TexteErreurTrame(TypeErreurTrame erreur);

// The compression threshold written as a decimal number of bytes, 0 to kSansCompressionTrame. Raises EConvertError
// (Trames_RS_SeuilCompressionInvalide) on any other text.
size_t LireSeuilCompressionTrame(std::string_view texte);

// Appends the frame of a payload to `sortie`: raw up to `seuilCompression` bytes or when deflate would not shrink it,
// compressed beyond.
void AjouterTrame(std::vector<uint8_t>& sortie, std::span<const uint8_t> charge,
                  size_t seuilCompression = kSeuilCompressionTrame);
// Appends a header and the bytes as given (tools and tests that write frames of any kind).
void AjouterTrameBrute(std::vector<uint8_t>& sortie, uint8_t version, uint8_t format, std::span<const uint8_t> octets);
// The payload of format 1 for these bytes: u32 inflated size, then the zlib stream.
std::vector<uint8_t> CompresserCharge(std::span<const uint8_t> octets);
// Inflates a format-1 payload into `sortie` (replaced); inflation stops at `tailleMax` bytes.
TypeErreurTrame DecompresserCharge(std::span<const uint8_t> charge, std::vector<uint8_t>& sortie, uint32_t tailleMax);

class TDecoupeurTrames {
 public:
  // Receives each whole payload (inflated); the bytes are valid during the call. Answers false to stop cutting
  // (the connection is closing).
  using TSurTrame = std::function<bool(std::span<const uint8_t> charge)>;

  explicit TDecoupeurTrames(uint32_t tailleMax = kTailleMaxTrame) : FTailleMax(tailleMax) {}

  // Largest payload accepted (and largest inflated payload), at most kTailleMaxTrame.
  void SetTailleMax(uint32_t tailleMax) { FTailleMax = tailleMax < kTailleMaxTrame ? tailleMax : kTailleMaxTrame; }
  uint32_t GetTailleMax() const { return FTailleMax; }

  // Cuts the frames that the bytes complete. Answers the first error; the decoder then stays in error and
  // ignores further bytes.
  TypeErreurTrame Ajouter(std::span<const uint8_t> octets, const TSurTrame& surTrame);
  // True while part of a frame has been received.
  bool DansUneTrame() const { return FNbEntete > 0; }
  // Bytes received of the frame in progress (header included; 0 between frames).
  size_t OctetsTrameEnCours() const { return FNbEntete + FCharge.size(); }
  TypeErreurTrame Erreur() const { return FErreur; }
  // Bytes held for frames in progress and for inflation.
  size_t MemoireRetenue() const { return FCharge.capacity() + FDecompresse.capacity(); }

 private:
  TypeErreurTrame Terminer(std::span<const uint8_t> charge, const TSurTrame& surTrame, bool& continuer);
  TypeErreurTrame LireEntete();

  uint32_t FTailleMax;
  uint8_t FEntete[kTailleEnteteTrame] = {};
  size_t FNbEntete = 0;
  uint8_t FFormat = 0;
  uint32_t FTaille = 0;
  std::vector<uint8_t> FCharge;
  std::vector<uint8_t> FDecompresse;
  TypeErreurTrame FErreur = ETR_Aucune;
};

}  // namespace korvo
