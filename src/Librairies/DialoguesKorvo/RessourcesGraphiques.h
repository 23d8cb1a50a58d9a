// The program's pictures by resource name (Qt's resource system, drawn at build time from TableImages.h): one
// loader for every screen, with the colour-blind variants, a missing picture giving a 2 x 2 one; and the step that
// writes a text on a resource picture. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

class QImage;

namespace korvo {

// The graphic classes a resource is loaded as.
enum class TClasseGraphique { Bitmap, Icone, PngImage, JpegImage };

// "TBitmap", "TIcon", "TKvPngImage", "TJPEGImage": the class's part of a colour-blind key.
const char* NomClasseGraphique(TClasseGraphique AClasse);

// Registers the compiled pictures with Qt's resource system (idempotent); the library's initialisation calls it.
void InitialiserRessourcesGraphiques();

// Says that resource ANom has a colour-blind variant ("Daltonien" + ANom) for that class: key "<class>-#<name>".
void EnregistrerVarianteDaltonien(TClasseGraphique AClasse, std::string_view ANom);
bool EstVarianteDaltonien(TClasseGraphique AClasse, std::string_view ANom);
// The colour-blind mode (off; nothing in the server turns it on).
bool ModeDaltonien();
void SetModeDaltonien(bool AActif);

// The picture (bitmaps as 32-bit RGB, PNG images with their alpha channel); a 2 x 2 picture when the resource is
// missing or unreadable, never an exception. The caller owns the result.
QImage ChargerGraphicRessource(TClasseGraphique AClasse, std::string_view ANom);
// The picture in 32-bit ARGB with the pixels of the colour key transparent (a picture with an alpha channel keeps
// it).
QImage ImageAvecTransparence(const QImage& AImage, TColor ACouleur = 0xFF00FF);

// An image-processing step: a new picture owned by the caller.
class TTraitementImage {
 public:
  virtual ~TTraitementImage() = default;
  virtual QImage Traitement() = 0;
};

// Loads a resource picture and writes a text centred on it; a picture other than a bitmap is first drawn on
// magenta, and a PNG image keeps magenta as its transparent colour.
class TTraitementImageEcriture : public TTraitementImage {
 public:
  TTraitementImageEcriture(TClasseGraphique AClassGraphic, std::string ANomRessource, std::string ATexte,
                           std::string AFontName, unsigned AFontSize, TColor AFontColor, TFontStyles AFontStyle);
  QImage Traitement() override;

 private:
  TClasseGraphique FClassGraphic;
  std::string FTexte;
  std::string FNomRessource;
  std::string FFontName;
  unsigned FFontSize;
  TColor FFontColor;
  TFontStyles FFontStyle;
};

}  // namespace korvo
