#include "planning/impressionqt/ImpressionDebug.h"

#include <cstdlib>

#include "planning/impressionqt/DessinImp.h"
#include "planning/impressionqt/ImpressionUtilQt.h"

namespace korvo {

namespace {

// The pen's colour and style, given back when it goes.
class TCrayonGarde {
 public:
  explicit TCrayonGarde(TCanvasImp& ACanvas)
      : FCanvas(ACanvas), FCouleur(ACanvas.CouleurCrayon), FStyle(ACanvas.StyleCrayon) {}
  ~TCrayonGarde() {
    FCanvas.CouleurCrayon = FCouleur;
    FCanvas.StyleCrayon = FStyle;
  }
  TCrayonGarde(const TCrayonGarde&) = delete;
  TCrayonGarde& operator=(const TCrayonGarde&) = delete;

 private:
  TCanvasImp& FCanvas;
  TColor FCouleur;
  Qt::PenStyle FStyle;
};

}  // namespace

void TTraceDebug::TraceTexte(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte, TColor ACouleur) {
  const TFontSauvegarde sauvegarde(ACanvas);
  ACanvas.CouleurPolice = ACouleur;
  ACanvas.SetHauteurPolice(-ArrondiImpression(60.0L * ACanvas.PixelsPerInchPolice / 72));
  if (!ATexte.empty()) TDessinImp::EcrireTexteAjuste(ACanvas, ARect, ATexte, 5, taCenter, taCenter, true, ".");
}

void TTraceDebug::TraceZone(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte, TColor ACouleur) {
  const TCrayonGarde garde(ACanvas);
  ACanvas.StyleCrayon = Qt::DashDotLine;
  ACanvas.CouleurCrayon = ACouleur;
  TDessinImp::EncadrerRect(ACanvas, ARect, Trait(TypeTraitCellule::impTraitCadre));
  if (!ATexte.empty()) TraceTexte(ACanvas, ARect, ATexte, ACouleur);
}

void TTraceDebug::TraceTrait(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleur,
                             const std::string& ATexte, bool ATexteDessous) {
  const TCrayonGarde garde(ACanvas);
  ACanvas.StyleCrayon = Qt::DashDotLine;
  ACanvas.CouleurCrayon = ACouleur;
  TDessinImp::TracerTrait(ACanvas, X1, Y1, X2, Y2);
  if (ATexte.empty()) return;
  const int32_t h = ACanvas.TailleTexte(QString::fromStdString(ATexte)).height();
  const TRectImp bande = ATexteDessous ? TRectImp{X1, Y1, X2, Y1 + h} : TRectImp{X1, Y1 - h, X2, Y1};
  TraceTexte(ACanvas, bande, ATexte, ACouleur);
}

void TracerRectangleDebug(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleur) {
  const TCrayonGarde garde(ACanvas);
  ACanvas.StyleCrayon = Qt::DashDotLine;
  ACanvas.CouleurCrayon = ACouleur;
  TDessinImp::EncadrerRect(ACanvas, {X1, Y1, X2, Y2}, Trait(TypeTraitCellule::impTraitCadre));
}

}  // namespace korvo
