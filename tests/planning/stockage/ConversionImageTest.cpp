// The picture conversion to JPEG: each handled format read (bitmaps of every depth and row order, PNG, GIF, JPEG)
// and encoded, and every failure (extension, damaged or oversized picture) answered by nothing.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "ImagesEssai.h"
#include "planning/stockage/ConversionImage.h"

namespace korvo::tests {
namespace {

// The pixel (x, y) of a decoded picture.
std::array<int, 3> Pixel(const TImageRGB& i, int x, int y) {
  const uint8_t* p = i.Pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(i.Largeur) + x) * 3;
  return {p[0], p[1], p[2]};
}
bool Proche(std::array<int, 3> a, std::array<int, 3> b) {
  for (int k = 0; k < 3; ++k)
    if (std::abs(a[k] - b[k]) > 40) return false;
  return true;
}

TEST(ConversionImage, BitmapsDeToutesProfondeurs) {
  // 2 x 2: top row red, blue; bottom row green, white.
  const std::array<int, 3> rouge{255, 0, 0}, bleu{0, 0, 255}, vert{0, 255, 0}, blanc{255, 255, 255};
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
  };
  const std::vector<Cas> cas = {
      {"24 bits", Bitmap(2, 2, 24, {},
                         {0, 255, 0, 255, 255, 255, 0, 0,  // bottom row (B, G, R), padded to 8
                          0, 0, 255, 255, 0, 0, 0, 0})},
      {"24 bits haut en bas", Bitmap(2, -2, 24, {}, {0, 0, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 255, 255, 0, 0})},
      {"32 bits", Bitmap(2, 2, 32, {}, {0, 255, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0})},
      {"8 bits", Bitmap(2, 2, 8, {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF}, {2, 3, 0, 0, 0, 1, 0, 0})},
      {"4 bits", Bitmap(2, 2, 4, {0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF}, {0x23, 0, 0, 0, 0x01, 0, 0, 0})},
      {"16 bits", Bitmap(2, 2, 16, {}, {0xE0, 0x03, 0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x00})},
  };
  for (const Cas& c : cas) {
    std::optional<TImageRGB> image = LireBMP(c.octets.data(), c.octets.size());
    ASSERT_TRUE(image) << c.nom;
    ASSERT_EQ(image->Largeur, 2) << c.nom;
    ASSERT_EQ(image->Hauteur, 2) << c.nom;
    EXPECT_EQ(Pixel(*image, 0, 0), rouge) << c.nom;
    EXPECT_EQ(Pixel(*image, 1, 0), bleu) << c.nom;
    EXPECT_EQ(Pixel(*image, 0, 1), vert) << c.nom;
    EXPECT_EQ(Pixel(*image, 1, 1), blanc) << c.nom;
    std::optional<std::vector<uint8_t>> jpeg = ConvertirImageEnJPEG(c.octets, ".BMP");
    ASSERT_TRUE(jpeg) << c.nom;
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);
    std::optional<TImageRGB> relue = LireJPEG(jpeg->data(), jpeg->size());
    ASSERT_TRUE(relue) << c.nom;
    EXPECT_EQ(relue->Largeur, 2);
  }
}

TEST(ConversionImage, PngGifEtJpeg) {
  // A 3 x 1 PNG: red, green, blue.
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = 3;
  png.height = 1;
  png.format = PNG_FORMAT_RGB;
  const uint8_t pixels[9] = {255, 0, 0, 0, 255, 0, 0, 0, 255};
  png_alloc_size_t taille = 0;
  ASSERT_TRUE(png_image_write_to_memory(&png, nullptr, &taille, 0, pixels, 0, nullptr));
  std::vector<uint8_t> octetsPng(taille);
  ASSERT_TRUE(png_image_write_to_memory(&png, octetsPng.data(), &taille, 0, pixels, 0, nullptr));
  octetsPng.resize(taille);
  std::optional<TImageRGB> lue = LirePNG(octetsPng.data(), octetsPng.size());
  ASSERT_TRUE(lue);
  EXPECT_EQ(Pixel(*lue, 2, 0), (std::array<int, 3>{0, 0, 255}));
  std::optional<std::vector<uint8_t>> jpegPng = ConvertirImageEnJPEG(octetsPng, ".png");
  ASSERT_TRUE(jpegPng);
  std::optional<TImageRGB> decode = LireJPEG(jpegPng->data(), jpegPng->size());
  ASSERT_TRUE(decode);
  EXPECT_EQ(decode->Largeur, 3);
  EXPECT_EQ(decode->Hauteur, 1);
  // A plain colour survives the encoding (quality 90).
  TImageRGB rouge{16, 16, {}};
  for (int i = 0; i < 16 * 16; ++i) rouge.Pixels.insert(rouge.Pixels.end(), {255, 0, 0});
  std::optional<std::vector<uint8_t>> jpegRouge = EncoderJPEG(rouge, 90);
  ASSERT_TRUE(jpegRouge);
  std::optional<TImageRGB> rougeRelu = LireJPEG(jpegRouge->data(), jpegRouge->size());
  ASSERT_TRUE(rougeRelu);
  EXPECT_TRUE(Proche(Pixel(*rougeRelu, 7, 7), {255, 0, 0}));

  // A 2 x 1 GIF (screen 2 x 1, global palette black/red, one frame of pixels 1, 0).
  const std::vector<uint8_t> gif = {'G',  'I', 'F',  '8',  '9', 'a', 2, 0, 1, 0, 0x80, 0, 0,  // screen, palette of 2
                                    0,    0,   0,    255,  0,   0,                            // black, red
                                    0x2C, 0,   0,    0,    0,   2,   0, 1, 0, 0,              // frame 2 x 1
                                    2,    2,   0x0C, 0x0A, 0,   0x3B};                        // LZW data, end
  std::optional<TImageRGB> lueGif = LireGIF(gif.data(), gif.size());
  ASSERT_TRUE(lueGif);
  EXPECT_EQ(lueGif->Largeur, 2);
  EXPECT_EQ(Pixel(*lueGif, 0, 0), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(Pixel(*lueGif, 1, 0), (std::array<int, 3>{0, 0, 0}));
  ASSERT_TRUE(ConvertirImageEnJPEG(gif, ".gif"));

  // A JPEG is kept as it is.
  EXPECT_EQ(ConvertirImageEnJPEG(*jpegPng, ".jpeg"), jpegPng);
  EXPECT_EQ(ConvertirImageEnJPEG(*jpegPng, ".JPG"), jpegPng);
  int64_t tailleJpeg = -1;
  TMemoryStream flux;
  flux.WriteBuffer(jpegPng->data(), static_cast<int64_t>(jpegPng->size()));
  flux.Seek(0, TOrigineFlux::Debut);
  ASSERT_TRUE(ConvertirFluxEnJPEG(flux, ".jpg", 90, tailleJpeg));
  EXPECT_EQ(tailleJpeg, static_cast<int64_t>(jpegPng->size()));
}

TEST(ConversionImage, EchecsSansException) {
  const std::vector<uint8_t> bmp = Bitmap(1, 1, 24, {}, {1, 2, 3, 0});
  ASSERT_TRUE(ConvertirImageEnJPEG(bmp, ".bmp"));
  std::vector<uint8_t> tronque(bmp.begin(), bmp.end() - 2);
  std::vector<uint8_t> geant = bmp;
  geant[18] = 0xFF;  // width 255 x 65536
  geant[21] = 0x01;
  std::vector<uint8_t> rle = bmp;
  rle[30] = 1;
  std::vector<uint8_t> nul = bmp;
  nul[18] = 0;
  const std::vector<uint8_t> bruit = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  struct Cas {
    const char* nom;
    std::vector<uint8_t> octets;
    const char* extension;
  };
  for (const Cas& c : std::vector<Cas>{{"extension", bmp, ".tif"},
                                       {"sans extension", bmp, ""},
                                       {"tronqué", tronque, ".bmp"},
                                       {"trop grand", geant, ".bmp"},
                                       {"compressé", rle, ".bmp"},
                                       {"largeur nulle", nul, ".bmp"},
                                       {"vide", {}, ".bmp"},
                                       {"bruit jpeg", bruit, ".jpg"},
                                       {"bruit png", bruit, ".png"},
                                       {"bruit gif", bruit, ".gif"},
                                       {"bitmap en png", bmp, ".png"}}) {
    int64_t taille = -1;
    TMemoryStream flux;
    if (!c.octets.empty()) flux.WriteBuffer(c.octets.data(), static_cast<int64_t>(c.octets.size()));
    flux.Seek(0, TOrigineFlux::Debut);
    EXPECT_FALSE(ConvertirFluxEnJPEG(flux, c.extension, 90, taille)) << c.nom;
    EXPECT_EQ(taille, 0) << c.nom;
  }
}

}  // namespace
}  // namespace korvo::tests
