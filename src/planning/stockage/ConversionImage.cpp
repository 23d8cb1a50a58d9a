#include "planning/stockage/ConversionImage.h"

#include <gif_lib.h>
#include <png.h>
// jpeglib.h needs the size types declared first.
#include <jpeglib.h>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <string>

#include "Librairies/LibrairiesKorvo/Chaine.h"

namespace korvo {

namespace {

bool DimensionsAdmises(int64_t largeur, int64_t hauteur) {
  return largeur > 0 && hauteur > 0 && largeur <= kCoteMaxImage && hauteur <= kCoteMaxImage &&
         largeur * hauteur <= kPixelsMaxImage;
}

uint32_t Lire16(const uint8_t* p) { return static_cast<uint32_t>(p[0] | (p[1] << 8)); }
uint32_t Lire32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// ---- libjpeg: errors end the call through a jump back to the caller, with nothing to destroy in between ----

struct TErreurJpeg {
  jpeg_error_mgr Publique;
  std::jmp_buf Retour;
};
[[noreturn]] void SortieErreurJpeg(j_common_ptr info) {
  auto* erreur = reinterpret_cast<TErreurJpeg*>(info->err);
  std::longjmp(erreur->Retour, 1);
}
void MessageJpeg(j_common_ptr) {}

// Decodes into `pixels` (sized here once the header is read); false on any failure.
bool DecoderJpeg(const uint8_t* octets, size_t taille, int32_t& largeur, int32_t& hauteur,
                 std::vector<uint8_t>& pixels) {
  jpeg_decompress_struct info;
  TErreurJpeg erreur;
  info.err = jpeg_std_error(&erreur.Publique);
  erreur.Publique.error_exit = SortieErreurJpeg;
  erreur.Publique.output_message = MessageJpeg;
  if (setjmp(erreur.Retour)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, octets, static_cast<unsigned long>(taille));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || !DimensionsAdmises(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  largeur = static_cast<int32_t>(info.output_width);
  hauteur = static_cast<int32_t>(info.output_height);
  if (info.output_components != 3 || !DimensionsAdmises(largeur, hauteur)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  pixels.resize(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW ligne = pixels.data() + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(largeur) * 3;
    jpeg_read_scanlines(&info, &ligne, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool EncoderJpeg(const uint8_t* pixels, int32_t largeur, int32_t hauteur, int32_t qualite, unsigned char*& sortie,
                 unsigned long& tailleSortie) {
  jpeg_compress_struct info;
  TErreurJpeg erreur;
  info.err = jpeg_std_error(&erreur.Publique);
  erreur.Publique.error_exit = SortieErreurJpeg;
  erreur.Publique.output_message = MessageJpeg;
  if (setjmp(erreur.Retour)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &sortie, &tailleSortie);
  info.image_width = static_cast<JDIMENSION>(largeur);
  info.image_height = static_cast<JDIMENSION>(hauteur);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, qualite, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto ligne =
        const_cast<JSAMPROW>(pixels + static_cast<size_t>(info.next_scanline) * static_cast<size_t>(largeur) * 3);
    jpeg_write_scanlines(&info, &ligne, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// ---- giflib: the bytes read from memory ----

struct TSourceGif {
  const uint8_t* Octets;
  size_t Taille;
  size_t Position;
};
int LireGifMemoire(GifFileType* gif, GifByteType* tampon, int demande) {
  auto* source = static_cast<TSourceGif*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(std::max(demande, 0)), source->Taille - source->Position);
  std::memcpy(tampon, source->Octets + source->Position, n);
  source->Position += n;
  return static_cast<int>(n);
}

}  // namespace

std::optional<TImageRGB> LireBMP(const uint8_t* o, size_t taille) {
  if (taille < 14 + 40 || o[0] != 'B' || o[1] != 'M') return std::nullopt;
  const uint32_t debutPixels = Lire32(o + 10);
  const uint32_t tailleEntete = Lire32(o + 14);
  if (tailleEntete < 40 || 14 + static_cast<size_t>(tailleEntete) > taille) return std::nullopt;
  const auto largeur = static_cast<int32_t>(Lire32(o + 18));
  const auto hauteurBrute = static_cast<int32_t>(Lire32(o + 22));
  const uint32_t plans = Lire16(o + 26);
  const uint32_t bits = Lire16(o + 28);
  const uint32_t compression = Lire32(o + 30);
  uint32_t couleurs = Lire32(o + 46);
  if (plans != 1 || hauteurBrute == INT32_MIN) return std::nullopt;
  const bool versLeBas = hauteurBrute < 0;  // rows stored from the top
  const int32_t hauteur = versLeBas ? -hauteurBrute : hauteurBrute;
  if (!DimensionsAdmises(largeur, hauteur)) return std::nullopt;
  // Uncompressed pixels only (BI_RGB); 16 and 32 bits may give their masks (BI_BITFIELDS) as the defaults.
  uint32_t masques[3] = {0x7C00, 0x03E0, 0x001F};
  if (bits == 32) {
    masques[0] = 0xFF0000;
    masques[1] = 0xFF00;
    masques[2] = 0xFF;
  }
  if (compression == 3 && (bits == 16 || bits == 32)) {
    if (14 + 40 + 12 > taille) return std::nullopt;
    for (int i = 0; i < 3; ++i) masques[i] = Lire32(o + 54 + 4 * i);
  } else if (compression != 0) {
    return std::nullopt;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
  // The palette of 1, 4 and 8 bits: after the header, 4 bytes per colour (blue, green, red, unused).
  std::vector<uint32_t> palette;
  if (bits <= 8) {
    const uint32_t maximum = 1u << bits;
    if (couleurs == 0 || couleurs > maximum) couleurs = maximum;
    const size_t debutPalette = 14 + static_cast<size_t>(tailleEntete);
    if (debutPalette + 4 * static_cast<size_t>(couleurs) > taille) return std::nullopt;
    for (uint32_t i = 0; i < couleurs; ++i) palette.push_back(Lire32(o + debutPalette + 4 * i));
  }
  const size_t ligne = ((static_cast<size_t>(largeur) * bits + 31) / 32) * 4;
  if (debutPixels > taille || ligne * static_cast<size_t>(hauteur) > taille - debutPixels) return std::nullopt;
  auto canal = [](uint32_t valeur, uint32_t masque) -> uint8_t {
    if (masque == 0) return 0;
    int decalage = 0;
    while (!(masque & 1u)) {
      masque >>= 1;
      valeur >>= 1;
      ++decalage;
    }
    const uint32_t v = valeur & masque;
    return static_cast<uint8_t>(masque >= 255 ? (v * 255 + masque / 2) / masque : v * 255 / masque);
  };
  TImageRGB image;
  image.Largeur = largeur;
  image.Hauteur = hauteur;
  image.Pixels.resize(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 3);
  for (int32_t y = 0; y < hauteur; ++y) {
    const uint8_t* source = o + debutPixels + ligne * static_cast<size_t>(versLeBas ? y : hauteur - 1 - y);
    uint8_t* cible = image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(largeur) * 3;
    for (int32_t x = 0; x < largeur; ++x, cible += 3) {
      uint32_t bgr = 0;
      if (bits <= 8) {
        const size_t bit = static_cast<size_t>(x) * bits;
        const uint32_t index = (source[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        bgr = index < palette.size() ? palette[index] : 0;
      } else if (bits == 24) {
        bgr = Lire16(source + 3 * x) | (static_cast<uint32_t>(source[3 * x + 2]) << 16);
      } else {
        const uint32_t v = bits == 16 ? Lire16(source + 2 * x) : Lire32(source + 4 * x);
        cible[0] = canal(v, masques[0]);
        cible[1] = canal(v, masques[1]);
        cible[2] = canal(v, masques[2]);
        continue;
      }
      cible[0] = static_cast<uint8_t>(bgr >> 16);
      cible[1] = static_cast<uint8_t>(bgr >> 8);
      cible[2] = static_cast<uint8_t>(bgr);
    }
  }
  return image;
}

std::optional<TImageRGB> LirePNG(const uint8_t* octets, size_t taille) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, octets, taille)) return std::nullopt;
  if (!DimensionsAdmises(png.width, png.height)) {
    png_image_free(&png);
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGB;
  TImageRGB image;
  image.Largeur = static_cast<int32_t>(png.width);
  image.Hauteur = static_cast<int32_t>(png.height);
  image.Pixels.resize(PNG_IMAGE_SIZE(png));
  // Transparent pixels are composed on white.
  png_color blanc{255, 255, 255};
  if (!png_image_finish_read(&png, &blanc, image.Pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<TImageRGB> LireGIF(const uint8_t* octets, size_t taille) {
  TSourceGif source{octets, taille, 0};
  int erreur = 0;
  GifFileType* gif = DGifOpen(&source, LireGifMemoire, &erreur);
  if (!gif) return std::nullopt;
  std::optional<TImageRGB> resultat;
  if (DimensionsAdmises(gif->SWidth, gif->SHeight) && DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
    const SavedImage& cadre = gif->SavedImages[0];
    const GifImageDesc& d = cadre.ImageDesc;
    const ColorMapObject* couleurs = d.ColorMap ? d.ColorMap : gif->SColorMap;
    int transparent = NO_TRANSPARENT_COLOR;
    GraphicsControlBlock controle;
    if (DGifSavedExtensionToGCB(gif, 0, &controle) == GIF_OK) transparent = controle.TransparentColor;
    if (couleurs && cadre.RasterBits && d.Width > 0 && d.Height > 0) {
      TImageRGB image;
      image.Largeur = gif->SWidth;
      image.Hauteur = gif->SHeight;
      image.Pixels.assign(static_cast<size_t>(image.Largeur) * static_cast<size_t>(image.Hauteur) * 3, 255);
      for (int y = 0; y < d.Height; ++y)
        for (int x = 0; x < d.Width; ++x) {
          const int cx = d.Left + x, cy = d.Top + y;
          if (cx < 0 || cy < 0 || cx >= image.Largeur || cy >= image.Hauteur) continue;
          const int index = cadre.RasterBits[static_cast<size_t>(y) * static_cast<size_t>(d.Width) + x];
          if (index == transparent || index >= couleurs->ColorCount) continue;
          const GifColorType& c = couleurs->Colors[index];
          uint8_t* p = image.Pixels.data() + (static_cast<size_t>(cy) * static_cast<size_t>(image.Largeur) + cx) * 3;
          p[0] = c.Red;
          p[1] = c.Green;
          p[2] = c.Blue;
        }
      resultat = std::move(image);
    }
  }
  DGifCloseFile(gif, &erreur);
  return resultat;
}

std::optional<TImageRGB> LireJPEG(const uint8_t* octets, size_t taille) {
  TImageRGB image;
  if (!DecoderJpeg(octets, taille, image.Largeur, image.Hauteur, image.Pixels)) return std::nullopt;
  return image;
}

std::optional<std::vector<uint8_t>> EncoderJPEG(const TImageRGB& image, int32_t qualite) {
  if (!DimensionsAdmises(image.Largeur, image.Hauteur) ||
      image.Pixels.size() != static_cast<size_t>(image.Largeur) * static_cast<size_t>(image.Hauteur) * 3)
    return std::nullopt;
  unsigned char* sortie = nullptr;
  unsigned long tailleSortie = 0;
  const bool reussi =
      EncoderJpeg(image.Pixels.data(), image.Largeur, image.Hauteur, std::clamp(qualite, 1, 100), sortie, tailleSortie);
  std::optional<std::vector<uint8_t>> resultat;
  if (reussi && sortie) resultat.emplace(sortie, sortie + tailleSortie);
  std::free(sortie);
  return resultat;
}

std::optional<std::vector<uint8_t>> ConvertirFluxEnJPEG(TStream& flux, std::string_view extension, int32_t qualite,
                                                        int64_t& taille) {
  taille = 0;
  try {
    const std::string e = EnMinusculesAscii(extension);
    if (e != ".jpeg" && e != ".jpg" && e != ".bmp" && e != ".gif" && e != ".png")
      throw Exception(ConversionImage_RS_ExtensionNonGeree);
    const int64_t restant = flux.GetSize() - flux.GetPosition();
    if (restant <= 0) return std::nullopt;
    std::vector<uint8_t> octets(static_cast<size_t>(restant));
    if (flux.Read(octets.data(), restant) != restant) return std::nullopt;
    std::optional<std::vector<uint8_t>> jpeg;
    if (e == ".jpeg" || e == ".jpg") {
      // A JPEG is kept as it is, once it decodes.
      if (LireJPEG(octets.data(), octets.size())) jpeg = std::move(octets);
    } else {
      std::optional<TImageRGB> image = e == ".bmp"   ? LireBMP(octets.data(), octets.size())
                                       : e == ".gif" ? LireGIF(octets.data(), octets.size())
                                                     : LirePNG(octets.data(), octets.size());
      if (image) jpeg = EncoderJPEG(*image, qualite);
    }
    if (jpeg) taille = TailleJPEG(*jpeg);
    return jpeg;
  } catch (...) {
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> ConvertirImageEnJPEG(const std::vector<uint8_t>& octets,
                                                         std::string_view extension) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.Seek(0, TOrigineFlux::Debut);
  int64_t taille = 0;
  return ConvertirFluxEnJPEG(flux, extension, 90, taille);
}

}  // namespace korvo
