#include "Librairies/ComposantsTransitoires/DispositionBouton.h"

#include <algorithm>

namespace korvo {

int32_t NombreGlyphesImage(int32_t ALargeur, int32_t AHauteur) {
  if (AHauteur <= 0 || ALargeur <= 0 || ALargeur % AHauteur != 0) return 1;
  const int32_t n = ALargeur / AHauteur;
  return n >= 1 && n <= 4 ? n : 1;
}

namespace {

// A margin of -1 (the default) counts as none.
int32_t Marge(int32_t AMarge) { return std::max(0, AMarge); }

bool Horizontal(TVeskButtonLayout ALayout) {
  return ALayout == TVeskButtonLayout::blGlyphLeft || ALayout == TVeskButtonLayout::blGlyphRight;
}

// Against a side at its margin, along the alignment; centred otherwise.
void Placer(TVeskButtonAlign AAlign, int32_t W, int32_t H, int32_t ALargeur, int32_t AHauteur, int32_t AMargeH,
            int32_t AMargeV, int32_t& AX, int32_t& AY) {
  AX = (W - ALargeur + 1) / 2;
  AY = (H - AHauteur + 1) / 2;
  switch (AAlign) {
    case TVeskButtonAlign::baLeft:
      AX = AMargeH;
      break;
    case TVeskButtonAlign::baRight:
      AX = W - AMargeH - ALargeur;
      break;
    case TVeskButtonAlign::baTop:
      AY = AMargeV;
      break;
    case TVeskButtonAlign::baBottom:
      AY = H - AMargeV - AHauteur;
      break;
    case TVeskButtonAlign::baCenter:
      break;
  }
}

}  // namespace

TDispositionBouton CalculerDispositionBouton(const TParametresDispositionBouton& P) {
  const int32_t W = P.Largeur;
  const int32_t H = P.Hauteur;
  const TTailleBouton G = P.Glyphe;
  const bool avecGlyphe = G.Largeur > 0 && G.Hauteur > 0;
  TVeskButtonLayout layout = P.Layout;
  if (P.DroiteAGauche) {
    if (layout == TVeskButtonLayout::blGlyphLeft)
      layout = TVeskButtonLayout::blGlyphRight;
    else if (layout == TVeskButtonLayout::blGlyphRight)
      layout = TVeskButtonLayout::blGlyphLeft;
  }
  const int32_t gmh = Marge(P.GlyphHorizMargin), gmv = Marge(P.GlyphVertMargin);
  const int32_t cmh = Marge(P.CaptionHorizMargin), cmv = Marge(P.CaptionVertMargin);
  const auto mesurer = [&](int32_t ALargeur) {
    return P.MesurerTexte ? P.MesurerTexte(std::max(0, ALargeur)) : TTailleBouton{};
  };
  // 1. The caption area.
  int32_t zg = cmh, zh = cmv, zd = W - cmh, zb = H - cmv;
  TTailleBouton T = mesurer(zd - zg);
  const bool avecTexte = T.Largeur > 0 || T.Hauteur > 0;
  // 2. Room left to the caption by the glyph.
  const bool horiz = Horizontal(layout);
  int32_t distance = 0;
  if (avecGlyphe) {
    distance = P.Spacing == -1 ? (horiz ? cmh : cmv) : P.Spacing;
    if (P.GlyphAlign == P.CaptionAlign) {
      if (layout == TVeskButtonLayout::blGlyphLeft || layout == TVeskButtonLayout::blGlyphRight) {
        const int32_t dispo = W - gmh - cmh - distance - G.Largeur;
        if (T.Largeur > dispo) T = mesurer(dispo);
        T.Largeur = std::min(T.Largeur, std::max(0, dispo));
      } else if (layout != TVeskButtonLayout::blGlyphCenter) {
        const int32_t dispo = H - gmv - cmv - distance - G.Hauteur;
        T.Hauteur = std::min(T.Hauteur, std::max(0, dispo));
      }
    } else {
      switch (P.GlyphAlign) {
        case TVeskButtonAlign::baLeft:
          zg = std::max(zg, gmh + distance + G.Largeur);
          break;
        case TVeskButtonAlign::baRight:
          zd = std::min(zd, W - gmh - distance - G.Largeur);
          break;
        case TVeskButtonAlign::baTop:
          zh = std::max(zh, gmv + distance + G.Hauteur);
          break;
        case TVeskButtonAlign::baBottom:
          zb = std::min(zb, H - gmv - distance - G.Hauteur);
          break;
        case TVeskButtonAlign::baCenter:
          break;
      }
      if (T.Largeur > zd - zg) T = mesurer(zd - zg);
    }
  }
  T.Largeur = std::min(T.Largeur, std::max(0, zd - zg));
  T.Hauteur = std::min(T.Hauteur, std::max(0, zb - zh));
  if (!avecTexte || !avecGlyphe) distance = 0;

  TDispositionBouton r;
  int32_t tx = 0, ty = 0;
  if (!avecGlyphe || P.GlyphAlign == P.CaptionAlign) {
    // 3. One block, as a plain speed button lays it out.
    int32_t gx = (W - G.Largeur + 1) / 2, gy = (H - G.Hauteur + 1) / 2;
    tx = (W - T.Largeur + 1) / 2;
    ty = (H - T.Hauteur + 1) / 2;
    if (avecGlyphe && layout != TVeskButtonLayout::blGlyphCenter) {
      const int32_t axe = horiz ? W : H;
      const int32_t total = (horiz ? G.Largeur + T.Largeur : G.Hauteur + T.Hauteur) + distance;
      const int32_t libre = axe - total;
      const int32_t marge = P.Spacing == -1 ? libre / 3 : (libre + 1) / 2;
      switch (layout) {
        case TVeskButtonLayout::blGlyphLeft:
          gx = marge;
          tx = gx + G.Largeur + distance;
          break;
        case TVeskButtonLayout::blGlyphRight:
          gx = W - marge - G.Largeur;
          tx = gx - distance - T.Largeur;
          break;
        case TVeskButtonLayout::blGlyphTop:
          gy = marge;
          ty = gy + G.Hauteur + distance;
          break;
        case TVeskButtonLayout::blGlyphBottom:
          gy = H - marge - G.Hauteur;
          ty = gy - distance - T.Hauteur;
          break;
        case TVeskButtonLayout::blGlyphCenter:
          break;
      }
    }
    // Toward the common alignment: the block's edge on that side at the margin of the part that leads there (the
    // larger margin on a tie). Edges are measured from the side aligned to (AFin: the right or bottom one).
    const auto decalage = [avecGlyphe](int32_t AGlyphe, int32_t ALgGlyphe, int32_t ATexte, int32_t ALgTexte,
                                       int32_t AMargeGlyphe, int32_t AMargeTexte, int32_t AAxe, bool AFin) {
      const int32_t bg = AFin ? AAxe - (AGlyphe + ALgGlyphe) : AGlyphe;
      const int32_t bt = AFin ? AAxe - (ATexte + ALgTexte) : ATexte;
      const int32_t bord = avecGlyphe ? std::min(bg, bt) : bt;
      const int32_t marge = !avecGlyphe ? AMargeTexte
                            : bg < bt   ? AMargeGlyphe
                            : bt < bg   ? AMargeTexte
                                        : std::max(AMargeGlyphe, AMargeTexte);
      return AFin ? bord - marge : marge - bord;
    };
    const TVeskButtonAlign a = P.CaptionAlign;
    int32_t dx = 0, dy = 0;
    if (a == TVeskButtonAlign::baLeft || a == TVeskButtonAlign::baRight)
      dx = decalage(gx, G.Largeur, tx, T.Largeur, gmh, cmh, W, a == TVeskButtonAlign::baRight);
    else if (a == TVeskButtonAlign::baTop || a == TVeskButtonAlign::baBottom)
      dy = decalage(gy, G.Hauteur, ty, T.Hauteur, gmv, cmv, H, a == TVeskButtonAlign::baBottom);
    r.GlypheX = gx + dx;
    r.GlypheY = gy + dy;
    tx += dx;
    ty += dy;
    r.TexteGauche = tx;
    r.TexteDroite = tx + T.Largeur;
  } else {
    // 4. Each against its own side; the caption spans its area horizontally.
    Placer(P.GlyphAlign, W, H, G.Largeur, G.Hauteur, gmh, gmv, r.GlypheX, r.GlypheY);
    Placer(P.CaptionAlign, W, H, T.Largeur, T.Hauteur, cmh, cmv, tx, ty);
    if (P.GlyphAlign == TVeskButtonAlign::baTop && P.CaptionAlign == TVeskButtonAlign::baCenter) ty = std::max(ty, zh);
    if (P.GlyphAlign == TVeskButtonAlign::baBottom && P.CaptionAlign == TVeskButtonAlign::baCenter)
      ty = std::min(ty, zb - T.Hauteur);
    r.TexteGauche = zg;
    r.TexteDroite = zd;
  }
  r.TexteHaut = ty;
  r.TexteBas = ty + T.Hauteur;
  // 5.
  r.GlypheX += P.DecalageX;
  r.GlypheY += P.DecalageY;
  r.TexteGauche += P.DecalageX;
  r.TexteDroite += P.DecalageX;
  r.TexteHaut += P.DecalageY;
  r.TexteBas += P.DecalageY;
  return r;
}

}  // namespace korvo
