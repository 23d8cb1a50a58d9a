// The unit converter of a Qt paint device (a printer, a PDF writer, an image), and the screen's resolution. Main thread
// only.
#pragma once

#include <memory>

#include "planning/impression/ConvertisseurUnitesImp.h"

class QPaintDevice;

namespace korvo {

// The primary screen's logical resolution; 96 × 96 without a screen.
TTailleResolution PixelsPerInchScreen();
// A converter for ASortie's resolution, or the screen's when there is no device (no printer).
std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseurUnites(const QPaintDevice* ASortie);

}  // namespace korvo
