// The glyph and caption layout of the speed button without Qt: where the glyph goes and the caption's rectangle
// inside the client area, from the alignments, margins and spacing; and the number of state images a glyph holds.
#pragma once

#include <cstdint>
#include <functional>

namespace korvo {

enum class TVeskButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TVeskButtonAlign : uint8_t { baLeft, baRight, baTop, baBottom, baCenter };
enum class TVeskButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

struct TTailleBouton {
  int32_t Largeur = 0;
  int32_t Hauteur = 0;
  bool operator==(const TTailleBouton&) const = default;
};

struct TParametresDispositionBouton {
  int32_t Largeur = 0;  // client
  int32_t Hauteur = 0;
  TTailleBouton Glyphe;  // 0 × 0 without a glyph
  // The caption measured in a width (its lines wrapped to it when the caption wraps); {0, 0} for an empty caption.
  std::function<TTailleBouton(int32_t ALargeur)> MesurerTexte;
  TVeskButtonLayout Layout = TVeskButtonLayout::blGlyphLeft;
  TVeskButtonAlign GlyphAlign = TVeskButtonAlign::baCenter;
  TVeskButtonAlign CaptionAlign = TVeskButtonAlign::baCenter;
  int32_t GlyphHorizMargin = -1;
  int32_t GlyphVertMargin = -1;
  int32_t CaptionHorizMargin = -1;
  int32_t CaptionVertMargin = -1;
  int32_t Spacing = 4;
  bool DroiteAGauche = false;
  // The client's origin plus the press offset.
  int32_t DecalageX = 0;
  int32_t DecalageY = 0;
};

struct TDispositionBouton {
  int32_t GlypheX = 0;
  int32_t GlypheY = 0;
  // Caption rectangle, right and bottom excluded.
  int32_t TexteGauche = 0;
  int32_t TexteHaut = 0;
  int32_t TexteDroite = 0;
  int32_t TexteBas = 0;
  bool operator==(const TDispositionBouton&) const = default;
};

TDispositionBouton CalculerDispositionBouton(const TParametresDispositionBouton& AParametres);

// Width / height when the width is a multiple of the height and that ratio is 1 to 4; else 1.
int32_t NombreGlyphesImage(int32_t ALargeur, int32_t AHauteur);

}  // namespace korvo
