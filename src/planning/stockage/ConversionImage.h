// The conversion of a picture (JPEG, BMP, GIF or PNG bytes) into a JPEG picture, as the letterheads of older bases
// need it: a JPEG is kept as it is once it decodes, the others are decoded (the first frame of a GIF drawn on a
// canvas of its screen size) and encoded at the quality asked. Every failure (an extension not handled, bytes that
// do not decode, a picture larger than the bounds) gives nothing, never an exception. Safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Flux.h"

namespace korvo {

KORVO_RS(ConversionImage, ExtensionNonGeree, "Extension non gérée");

// The largest picture decoded: each side, and the pixels in all.
inline constexpr int32_t kCoteMaxImage = 16384;
inline constexpr int64_t kPixelsMaxImage = 40'000'000;

// The JPEG bytes of the picture, quality 90; nothing on any failure.
std::optional<std::vector<uint8_t>> ConvertirImageEnJPEG(const std::vector<uint8_t>& octets,
                                                         std::string_view extension);
// The same from the stream's position to its end, at the quality given (1..100); `taille` gets the JPEG's byte size
// (0 on failure).
std::optional<std::vector<uint8_t>> ConvertirFluxEnJPEG(TStream& flux, std::string_view extension, int32_t qualite,
                                                        int64_t& taille);
// The byte size of a JPEG picture's encoded form.
inline int64_t TailleJPEG(const std::vector<uint8_t>& jpeg) { return static_cast<int64_t>(jpeg.size()); }

// A decoded picture: width x height pixels of 3 bytes (red, green, blue), rows from the top.
struct TImageRGB {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  std::vector<uint8_t> Pixels;
};
// The readers (nothing on failure) and the encoder; exposed for the tests.
std::optional<TImageRGB> LireBMP(const uint8_t* octets, size_t taille);
std::optional<TImageRGB> LirePNG(const uint8_t* octets, size_t taille);
std::optional<TImageRGB> LireGIF(const uint8_t* octets, size_t taille);
std::optional<TImageRGB> LireJPEG(const uint8_t* octets, size_t taille);
std::optional<std::vector<uint8_t>> EncoderJPEG(const TImageRGB& image, int32_t qualite);

}  // namespace korvo
