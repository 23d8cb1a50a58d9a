// Fuzz target of the picture conversion to JPEG: the first byte chooses the format, the rest is the picture. Any
// input converts or gives nothing; crashes, exceptions and oversized allocations are not expected.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "planning/stockage/ConversionImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
  using namespace korvo;
  if (taille == 0) return 0;
  static const char* const kExtensions[] = {".bmp", ".png", ".gif", ".jpg"};
  const std::vector<uint8_t> octets(donnees + 1, donnees + taille);
  std::optional<std::vector<uint8_t>> jpeg = ConvertirImageEnJPEG(octets, kExtensions[donnees[0] % 4]);
  if (jpeg && (jpeg->size() < 2 || (*jpeg)[0] != 0xFF || (*jpeg)[1] != 0xD8)) std::abort();
  return 0;
}
