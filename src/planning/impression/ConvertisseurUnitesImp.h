// TConvertisseurUnitesImp: lengths in centimetres, millimetres, inches and picas to and from the pixels of one output
// device and of the screen; ConvertisseurUnitesCourant, the converter of the report being generated. Every rounding
// to an integer rounds halves to the even neighbour. Main thread only (the current converter).
#pragma once

#include <cstdint>

namespace korvo {

// A resolution in dots per inch, horizontal and vertical.
struct TTailleResolution {
  int32_t cx = 0;
  int32_t cy = 0;
};

// A font height in picas (1/72 inch).
using TypePica = int32_t;

// The unit of a length (margins, gutters, image sizes).
enum class TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
enum class TypeUniteConversion : uint8_t { MillimetreEnPixel, PixelEnMillimetre };
enum class TypeAxeImp : uint8_t { impAbscisse, impOrdonnee };

class TConvertisseurUnitesImp {
 public:
  // The device's resolution and the screen's.
  TConvertisseurUnitesImp(TTailleResolution APixelsPerInchPrinter, TTailleResolution APixelsPerInchScreen);
  // Both resolutions set to zero.
  ~TConvertisseurUnitesImp();
  TConvertisseurUnitesImp(const TConvertisseurUnitesImp&) = delete;
  TConvertisseurUnitesImp& operator=(const TConvertisseurUnitesImp&) = delete;

  static constexpr int32_t PixelsPerInchSimule() { return 600; }

  TTailleResolution PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
  TTailleResolution PixelsPerInchScreen() const { return FPixelsPerInchScreen; }

  int32_t InchesEnPixelsX(long double AInches) const;
  int32_t InchesEnPixelsY(long double AInches) const;
  int32_t CentimetresEnPixelsX(long double ACms) const;
  int32_t CentimetresEnPixelsY(long double ACms) const;
  int32_t PicasEnPixelsY(long double APicas) const;
  long double PixelsYEnPicas(int32_t APix) const;
  // In tenths of a millimetre (the unit of the engine's paper sizes).
  long double PixelsEnMillimetresX(int32_t APix) const;
  long double PixelsEnMillimetresY(int32_t APix) const;
  // Millimetres to screen pixels and back.
  int32_t MillimetresEnPixelsEcranX(long double AMms) const;
  int32_t MillimetresEnPixelsEcranY(long double AMms) const;
  long double PixelsEcranXEnMillimetres(int32_t APix) const;
  long double PixelsEcranYEnMillimetres(int32_t APix) const;
  // Device pixels to screen pixels (rounded) and back (floored); the products in 32-bit integers.
  int32_t PixelsEnPixelsEcranX(int32_t APix) const;
  int32_t PixelsEnPixelsEcranY(int32_t APix) const;
  int32_t PixelsEcranEnPixelsX(int32_t APix) const;
  int32_t PixelsEcranEnPixelsY(int32_t APix) const;

 private:
  TTailleResolution FPixelsPerInchPrinter;
  TTailleResolution FPixelsPerInchScreen;
};

// Round with halves to even, into 32 bits.
int32_t ArrondiImpression(long double AValeur);

// The converter of the report being generated, or nil; not owned here (the report and the targets set and free it).
extern TConvertisseurUnitesImp* ConvertisseurUnitesCourant;

}  // namespace korvo
