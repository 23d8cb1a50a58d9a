// TTraceDebug: the outlines and captions of the zones the engine lays out, drawn on the output itself when a report's
// debug trace is asked for. Main thread only (the canvas).
#pragma once

#include <cstdint>
#include <string>

#include "planning/impressionqt/CanvasImp.h"

namespace korvo {

class TTraceDebug {
 public:
  TTraceDebug() = delete;
  // ATexte fitted into ARect (at least 5 pixels, centred, cut with "."), in ACouleur from 60 points; font restored.
  static void TraceTexte(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte, TColor ACouleur);
  // A dash-dot outline of ARect in ACouleur and ATexte inside it; the pen restored.
  static void TraceZone(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte, TColor ACouleur);
  // A dash-dot line and ATexte in the band of one text height below Y1 (ATexteDessous) or above it.
  static void TraceTrait(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleur,
                         const std::string& ATexte, bool ATexteDessous);
};

// A dash-dot rectangle in ACouleur; the pen restored.
void TracerRectangleDebug(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleur);

}  // namespace korvo
