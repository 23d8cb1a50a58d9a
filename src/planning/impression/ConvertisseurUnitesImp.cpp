#include "planning/impression/ConvertisseurUnitesImp.h"

#include <cfenv>
#include <cmath>

namespace korvo {

TConvertisseurUnitesImp* ConvertisseurUnitesCourant = nullptr;

namespace {

constexpr long double PoucesParCentimetre = 0.39370078740157480316L;
constexpr long double PoucesParPica = 0.013888888888888888889L;

// The 32-bit product, wrapped as the device's integers would.
int32_t Produit32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace

int32_t ArrondiImpression(long double AValeur) {
  // nearbyint follows the rounding mode; ties to even is the mode every thread starts in.
  const int mode = std::fegetround();
  if (mode != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const long double r = std::nearbyint(AValeur);
  if (mode != FE_TONEAREST) std::fesetround(mode);
  return static_cast<int32_t>(r);
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(TTailleResolution APixelsPerInchPrinter,
                                                 TTailleResolution APixelsPerInchScreen)
    : FPixelsPerInchPrinter(APixelsPerInchPrinter), FPixelsPerInchScreen(APixelsPerInchScreen) {}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() {
  FPixelsPerInchPrinter = {};
  FPixelsPerInchScreen = {};
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsX(long double AInches) const {
  return ArrondiImpression(AInches * FPixelsPerInchPrinter.cx);
}
int32_t TConvertisseurUnitesImp::InchesEnPixelsY(long double AInches) const {
  return ArrondiImpression(AInches * FPixelsPerInchPrinter.cy);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(long double ACms) const {
  return ArrondiImpression(ACms * FPixelsPerInchPrinter.cx * PoucesParCentimetre);
}
int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(long double ACms) const {
  return ArrondiImpression(ACms * FPixelsPerInchPrinter.cy * PoucesParCentimetre);
}
int32_t TConvertisseurUnitesImp::PicasEnPixelsY(long double APicas) const {
  return ArrondiImpression(APicas * PoucesParPica * FPixelsPerInchPrinter.cy);
}
long double TConvertisseurUnitesImp::PixelsYEnPicas(int32_t APix) const {
  return APix / (FPixelsPerInchPrinter.cy * PoucesParPica);
}
long double TConvertisseurUnitesImp::PixelsEnMillimetresX(int32_t APix) const {
  return APix * 254.0L / FPixelsPerInchPrinter.cx;
}
long double TConvertisseurUnitesImp::PixelsEnMillimetresY(int32_t APix) const {
  return APix * 254.0L / FPixelsPerInchPrinter.cy;
}
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(long double AMms) const {
  return ArrondiImpression(AMms * 0.1L * FPixelsPerInchScreen.cx * PoucesParCentimetre);
}
int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(long double AMms) const {
  return ArrondiImpression(AMms * 0.1L * FPixelsPerInchScreen.cy * PoucesParCentimetre);
}
long double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int32_t APix) const {
  return APix * 10.0L / PoucesParCentimetre / FPixelsPerInchScreen.cx;
}
long double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int32_t APix) const {
  return APix * 10.0L / PoucesParCentimetre / FPixelsPerInchScreen.cy;
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int32_t APix) const {
  return ArrondiImpression(static_cast<long double>(Produit32(APix, FPixelsPerInchScreen.cx)) /
                           FPixelsPerInchPrinter.cx);
}
int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int32_t APix) const {
  return ArrondiImpression(static_cast<long double>(Produit32(APix, FPixelsPerInchScreen.cy)) /
                           FPixelsPerInchPrinter.cy);
}
int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsX(int32_t APix) const {
  return static_cast<int32_t>(
      std::floor(static_cast<long double>(Produit32(APix, FPixelsPerInchPrinter.cx)) / FPixelsPerInchScreen.cx));
}
int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsY(int32_t APix) const {
  return static_cast<int32_t>(
      std::floor(static_cast<long double>(Produit32(APix, FPixelsPerInchPrinter.cy)) / FPixelsPerInchScreen.cy));
}

}  // namespace korvo
