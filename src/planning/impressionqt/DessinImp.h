// TDessinImp: the print engine's drawing operations on a TCanvasImp: frames, fills, lines, hatches, parallelograms,
// ellipses; fonts fixed to a size in picas, adapted to a resolution or turned; texts placed in a rectangle with
// alignment and cutting, fitted by reducing the font, vertical, inclined, in several lines; rectangles reduced and
// fitted to an image; images in colour or grey levels. Positions are device pixels of the canvas; one TAlignment
// serves both axes (left is top, right is bottom vertically). Stateless; main thread only (the canvas).
#pragma once

#include <QtGui/QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/Conteneurs/Listes.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"
#include "planning/impression/ConvertisseurUnitesImp.h"
#include "planning/impressionqt/CanvasImp.h"

namespace korvo {

enum class TypeTraitCellule : uint8_t { impTraitHaut, impTraitBas, impTraitGauche, impTraitDroite, impTraitCadre };
using TypeTraitsCellule = uint8_t;
constexpr TypeTraitsCellule Trait(TypeTraitCellule ATrait) {
  return static_cast<uint8_t>(1u << static_cast<int>(ATrait));
}

class TDessinImp {
 public:
  TDessinImp() = delete;

  // The font's point size kept, its pixel height at APixelsPerInch; false when it already stood for that resolution.
  static bool AdapterResolutionFont(int32_t APixelsPerInch, TPoliceImp& AFont);
  // The font ANomPolice, AHauteur picas high at ConvertisseurUnitesCourant's resolution (which must be set).
  static void FixerPolice(TPoliceImp& APolice, const std::string& ANomPolice, TypePica AHauteur);
  // A copy of AModele turned by AAngle tenths of a degree, adapted to AModele's resolution.
  static TPoliceImp CreerPoliceInclinee(const TPoliceImp& AModele, int32_t AAngle);

  // With impTraitCadre the whole frame as one path, else each side given (top, right, bottom, left), current pen.
  static void EncadrerRect(TCanvasImp& ACanvas, const TRectImp& ARect, TypeTraitsCellule ATraits);
  // Filled with AColor (grown by AEpaisseurBord on the right and bottom); the brush restored.
  static void PeindreRect(TCanvasImp& ACanvas, const TRectImp& ARect, TColor AColor, int32_t AEpaisseurBord = 0);
  static void TracerTrait(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  static void TracerTraitDeCouleur(TCanvasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                   TColor ACouleurTrait, Qt::PenStyle AStyleTrait);
  // 45-degree hatch bands of AEpaisseurPen one-pixel lines, one every AEspacement pixels from Left + APosXDepart.
  static void TracerHachureRect(TCanvasImp& ACanvas, const TRectImp& ARect, int32_t AEspacement, TColor ACouleur,
                                int32_t AEpaisseurPen, int32_t APosXDepart);
  static void EncadrerParallelogramme(TCanvasImp& ACanvas, const TRectImp& ARect, long double AAngle,
                                      long double ACoeffHauteur, TColor AColor);
  // A clear brush for clNone.
  static void DessinerEllipseSurCanvas(TCanvasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t a, int32_t b,
                                       Qt::PenStyle AStylePen, TColor AColorPen, TColor AColorBrush);
  static void DessinerCercleSurCanvas(TCanvasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t r, Qt::PenStyle AStylePen,
                                      TColor AColorPen, TColor AColorBrush);

  // Black over a light background, white over a dark one.
  static TColor CouleurTexteSurFond(TColor ACouleurFond);
  // The palette of twelve colours by remainder (blue in the high byte); white for a negative one.
  static TColor GetCouleurPalette(int32_t AIndicePalette);

  // The text cut, last characters first, until it and the mark fit AMaxLargeur; the mark alone at worst.
  static std::string CouperTexte(TCanvasImp& ACanvas, int32_t AMaxLargeur, const std::string& ATexte,
                                 const std::string& ATexteCoupure);
  // Placed in ARect by the alignments over a clear brush, cut when asked, never clipped.
  static void EcrireTexte(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte, TAlignment AAlignHoriz,
                          TAlignment AAlignVert, bool ACouperSiDepasse, const std::string& ATexteCoupure);
  // At the fitted height (at least ATailleMin) when ATailleMin > 0; the font restored.
  static void EcrireTexteAjuste(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                bool ACouperSiDepasse, const std::string& ATexteCoupure);
  // Reading upwards; the brush left clear.
  static void EcrireTexteVertical(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                  TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperTexte,
                                  const std::string& ATexteCoupure);
  static void EcrireTexteVerticalAjuste(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                        int32_t ATailleMin, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                        bool ACouperSiDepasse, const std::string& ATexteCoupure);
  // Both texts on one line, the font reduced to fit (not restored), the left one cut first.
  static void EcrireTextesDroiteEtGaucheAjustes(TCanvasImp& ACanvas, const TRectImp& ARect,
                                                const std::string& ATexteDroite, const std::string& ATexteGauche,
                                                int32_t ATailleMin, TAlignment AAlignVert);
  // Split into the lines that fit; false (the text drawn as one cut line) when the split fails, false and nothing
  // drawn when no line fits or the text is blank.
  static bool EcrireTexteMultiligne(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                    TAlignment AAlignHoriz, TAlignment AAlignVert, int32_t AMargeVertical,
                                    const std::string& ASeparateur, const std::string& ATexteCoupure);
  // Turned by AAngle degrees from the bottom-left corner, clipped to ARect with AEffacerectangle.
  static void EcrireTexteIncline(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                 long double AAngle, bool AEffacerectangle);
  static void EcrireTexteAvecAngle(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                   long double AAngle, TAlignment AAlignHoriz);

  // The character height (positive) at which the text fits ARect, never above the font's; 0 for an empty rectangle.
  static int32_t CalculerTaillePolice(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte);
  static int32_t CalculerTaillePolice(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                      bool AEstTexteVertical);
  // A negative height.
  static int32_t CalculerTaillePoliceAvecAngle(TCanvasImp& ACanvas, const TRectImp& ARect, const std::string& ATexte,
                                               long double AAngle);
  static int32_t CalculerTaillePoliceMultiLigne(TCanvasImp& ACanvas, int32_t ALargeur,
                                                const std::vector<std::string>& AStrs);

  // The splitting of the lists and grids, measured on the canvas.
  static bool DecomposerTexte(TCanvasImp& ACanvas, const std::string& AChaineADecouper, int32_t ALargeurMax,
                              const std::string& ASeparateur, std::vector<std::string>& ATableauChaine);
  static bool DecomposerTexteAvecRetourChariot(TCanvasImp& ACanvas, const std::string& AChaineADecouper,
                                               int32_t ALargeurMax, const std::string& ASeparateur,
                                               TypeListeString& ATableauChaine);

  static TRectImp ReductionCarre(const TRectImp& ARect, long double ARapportCarreRect);
  static TRectImp ReduireRect(const TRectImp& ARect, long double ATauxReduction);
  // ARect narrowed to the image's proportions (horizontally by AAlign, vertically centred); ARect without image.
  static TRectImp GetRectangleLimiteImage(const TRectImp& ARect, const QImage* AImage, TAlignment AAlign);
  static void DessinerImage(TCanvasImp& ACanvas, const TRectImp& ARect, const QImage& AImage);
  // Over AColorFondImage (the brush colour for clNone), in grey levels when asked; nothing without an image.
  static void DessinerImageSurCanvas(TCanvasImp& ACanvas, const TRectImp& ARect, const QImage* AImage,
                                     bool ANiveauDeGris, TColor AColorFondImage);
  // The image in grey levels: Round(0.3 R + 0.59 G + 0.11 B) on the three channels.
  static QImage EnNiveauxDeGris(const QImage& AImage);
};

}  // namespace korvo
