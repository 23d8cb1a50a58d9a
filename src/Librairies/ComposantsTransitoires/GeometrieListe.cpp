#include "Librairies/ComposantsTransitoires/GeometrieListe.h"

#include <algorithm>
#include <cstdint>

namespace korvo {

int32_t TParametresGeometrieListe::LigneV() const {
  return Options.Contient(TListOption::goFixedVertLine) || Options.Contient(TListOption::goVertLine) ? ListLineWidth
                                                                                                     : 0;
}

int32_t TParametresGeometrieListe::LigneH() const {
  return Options.Contient(TListOption::goFixedHorzLine) || Options.Contient(TListOption::goHorzLine) ? ListLineWidth
                                                                                                     : 0;
}

namespace {

int32_t Borne(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

TGeometrieListe::TGeometrieListe(const TParametresGeometrieListe& AParametres) : P(AParametres) {
  const int32_t lv = P.LigneV();
  const int32_t lh = P.LigneH();
  I.LargeurLigneV = lv;
  I.LargeurLigneH = lh;
  int64_t fixe = 0;
  for (int32_t c = 0; c < std::min(P.FixedCols, P.ColCount); ++c) fixe += P.Largeur(c) + lv;
  I.LargeurFixe = Borne(fixe);
  int64_t fixeH = 0;
  if (P.HauteursUniformes())
    fixeH = static_cast<int64_t>(std::min(P.FixedRows, P.RowCount)) * (P.DefaultRowHeight + lh);
  else
    for (int32_t r = 0; r < std::min(P.FixedRows, P.RowCount); ++r) fixeH += P.Hauteur(r) + lh;
  I.HauteurFixe = I.HauteurFixe2 = Borne(fixeH);
  I.LargeurClient = P.LargeurClient;
  I.HauteurClient = P.HauteurClient;

  // The right limit of the scrolling area: the right fixed columns are laid out from it, from the last backwards
  // while each fits.
  int64_t droite = static_cast<int64_t>(P.LargeurControle) + (P.AvecSkin ? lv : 0) - (P.BordureSimple ? 4 : 0) -
                   P.LargeurBarreVerticale;
  FPremiereFixeDroite = P.ColCount;
  for (int32_t c = P.ColCount - 1; c >= std::max(0, P.ColCount - P.RightFixedCols); --c) {
    const int32_t e = P.Largeur(c) + lv;
    if (e >= droite) break;
    droite -= e;
    FPremiereFixeDroite = c;
  }
  I.LimiteDroite = Borne(droite);

  // Scrolling columns from the left column.
  int64_t pos = I.LargeurFixe;
  I.LimiteGrilleH = I.LargeurFixe;
  I.DerniereColonneEntiere = P.HautGauche.X;
  I.BordDerniereColonne = I.LargeurFixe;
  for (int32_t c = P.HautGauche.X; c < FinColonnesDefilantes(); ++c) {
    pos += P.Largeur(c) + lv;
    if (pos > I.LimiteDroite) {
      I.LimiteGrilleH = I.LargeurClient;
      break;
    }
    I.DerniereColonneEntiere = c;
    I.BordDerniereColonne = I.LimiteGrilleH = Borne(pos);
  }

  // Rows from the top row, within the client height plus one line.
  const int64_t limite = static_cast<int64_t>(P.HauteurClient) + lh;
  I.LimiteGrilleV = I.HauteurFixe;
  I.DerniereLigneEntiere = P.HautGauche.Y;
  I.BordDerniereLigne = I.HauteurFixe;
  if (P.HauteursUniformes()) {
    const int64_t e = P.DefaultRowHeight + lh;
    const int64_t n = std::max<int64_t>(0, P.RowCount - P.HautGauche.Y);
    const int64_t place = limite - I.HauteurFixe;
    const int64_t tiennent = e > 0 ? std::clamp<int64_t>(place / e, 0, n) : n;
    if (tiennent > 0) {
      I.DerniereLigneEntiere = Borne(P.HautGauche.Y + tiennent - 1);
      I.BordDerniereLigne = I.LimiteGrilleV = Borne(I.HauteurFixe + tiennent * e);
    }
    if (tiennent < n) I.LimiteGrilleV = I.HauteurClient;
  } else {
    pos = I.HauteurFixe;
    for (int32_t r = P.HautGauche.Y; r < P.RowCount; ++r) {
      pos += P.Hauteur(r) + lh;
      if (pos > limite) {
        I.LimiteGrilleV = I.HauteurClient;
        break;
      }
      I.DerniereLigneEntiere = r;
      I.BordDerniereLigne = I.LimiteGrilleV = Borne(pos);
    }
  }
}

int32_t TGeometrieListe::FinColonnesDefilantes() const {
  return std::max(0, P.ColCount - std::max(0, P.RightFixedCols));
}

bool TGeometrieListe::GaucheColonne(int32_t ACol, int32_t& AGauche) const {
  if (ACol < 0 || ACol >= P.ColCount) return false;
  const int32_t lv = I.LargeurLigneV;
  int64_t x = 0;
  if (ACol < P.FixedCols) {
    for (int32_t c = 0; c < ACol; ++c) x += P.Largeur(c) + lv;
  } else if (ACol >= FPremiereFixeDroite) {
    x = I.LimiteDroite;
    for (int32_t c = FPremiereFixeDroite; c < ACol; ++c) x += P.Largeur(c) + lv;
  } else if (ACol >= FinColonnesDefilantes() || ACol < P.HautGauche.X) {
    return false;
  } else {
    x = I.LargeurFixe;
    for (int32_t c = P.HautGauche.X; c < ACol && x < I.LimiteDroite; ++c) x += P.Largeur(c) + lv;
    if (x >= I.LimiteDroite) return false;
  }
  if (x >= I.LargeurClient) return false;
  AGauche = static_cast<int32_t>(x);
  return true;
}

bool TGeometrieListe::HautLigne(int32_t ARow, int32_t& AHaut) const {
  if (ARow < 0 || ARow >= P.RowCount) return false;
  const int32_t lh = I.LargeurLigneH;
  int64_t y = 0;
  if (P.HauteursUniformes()) {
    const int64_t e = P.DefaultRowHeight + lh;
    if (ARow < P.FixedRows)
      y = ARow * e;
    else if (ARow < P.HautGauche.Y)
      return false;
    else
      y = I.HauteurFixe + (ARow - P.HautGauche.Y) * e;
  } else if (ARow < P.FixedRows) {
    for (int32_t r = 0; r < ARow; ++r) y += P.Hauteur(r) + lh;
  } else if (ARow < P.HautGauche.Y) {
    return false;
  } else {
    y = I.HauteurFixe;
    for (int32_t r = P.HautGauche.Y; r < ARow && y < I.HauteurClient; ++r) y += P.Hauteur(r) + lh;
  }
  if (y >= I.HauteurClient) return false;
  AHaut = static_cast<int32_t>(y);
  return true;
}

TRectControle TGeometrieListe::RectangleCellule(int32_t ACol, int32_t ARow, bool AAvecLigne) const {
  int32_t x = 0;
  int32_t y = 0;
  if (!GaucheColonne(ACol, x) || !HautLigne(ARow, y)) return {};
  TRectControle r;
  r.Left = x;
  r.Top = y;
  r.Right = std::min<int64_t>(I.LargeurClient,
                              static_cast<int64_t>(x) + P.Largeur(ACol) + (AAvecLigne ? I.LargeurLigneV : 0));
  r.Bottom = std::min<int64_t>(I.HauteurClient,
                               static_cast<int64_t>(y) + P.Hauteur(ARow) + (AAvecLigne ? I.LargeurLigneH : 0));
  return r;
}

TRectControle TGeometrieListe::RectangleCellules(int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) const {
  TRectControle r;
  bool trouve = false;
  // Only the columns and rows that have a place: the hidden ones are jumped over.
  for (int32_t c = std::max(0, AGauche); c <= std::min(ADroite, P.ColCount - 1); ++c) {
    int32_t x = 0;
    if (!GaucheColonne(c, x)) continue;
    for (int32_t l = std::max(0, AHaut); l <= std::min(ABas, P.RowCount - 1); ++l) {
      if (l >= P.FixedRows && l < P.HautGauche.Y) l = P.HautGauche.Y;
      int32_t y = 0;
      if (!HautLigne(l, y)) {
        if (l >= P.HautGauche.Y) break;
        continue;
      }
      const TRectControle cel = RectangleCellule(c, l);
      if (!trouve) {
        r = cel;
        trouve = true;
      } else {
        r.Left = std::min(r.Left, cel.Left);
        r.Top = std::min(r.Top, cel.Top);
        r.Right = std::max(r.Right, cel.Right);
        r.Bottom = std::max(r.Bottom, cel.Bottom);
      }
    }
  }
  return r;
}

TListCoord TGeometrieListe::CelluleSousPoint(int32_t AX, int32_t AY) const {
  const TListCoord aucune{-1, -1};
  if (AX < 0 || AY < 0 || AX >= I.LargeurClient || AY >= I.HauteurClient) return aucune;
  TListCoord r = aucune;
  const auto colonneA = [&](int32_t c) {
    int32_t x = 0;
    return GaucheColonne(c, x) && AX >= x && AX < static_cast<int64_t>(x) + P.Largeur(c) + I.LargeurLigneV;
  };
  for (int32_t c = 0; c < std::min(P.FixedCols, P.ColCount) && r.X < 0; ++c)
    if (colonneA(c)) r.X = c;
  for (int32_t c = FPremiereFixeDroite; c < P.ColCount && r.X < 0; ++c)
    if (colonneA(c)) r.X = c;
  if (r.X < 0 && AX >= I.LargeurFixe && AX < I.LimiteDroite) {
    int64_t x = I.LargeurFixe;
    for (int32_t c = P.HautGauche.X; c < FinColonnesDefilantes(); ++c) {
      x += P.Largeur(c) + I.LargeurLigneV;
      if (AX < x) {
        r.X = c;
        break;
      }
    }
  }
  const int32_t lh = I.LargeurLigneH;
  if (P.HauteursUniformes()) {
    const int64_t e = P.DefaultRowHeight + lh;
    if (e > 0) {
      const int64_t l = AY < I.HauteurFixe ? AY / e : P.HautGauche.Y + (AY - I.HauteurFixe) / e;
      if ((AY < I.HauteurFixe || l >= P.FixedRows) && l < P.RowCount) r.Y = static_cast<int32_t>(l);
    }
  } else {
    int64_t y = 0;
    for (int32_t l = 0; l < std::min(P.FixedRows, P.RowCount) && r.Y < 0; ++l) {
      y += P.Hauteur(l) + lh;
      if (AY < y) r.Y = l;
    }
    for (int32_t l = P.HautGauche.Y; l < P.RowCount && r.Y < 0 && y <= AY; ++l) {
      y += P.Hauteur(l) + lh;
      if (AY < y) r.Y = l;
    }
  }
  if (r.X < 0 || r.Y < 0) return aucune;
  return r;
}

TRegionListe TGeometrieListe::Region(int32_t ANumero) const {
  TRegionListe r;
  const bool lignesFixes = ANumero == 0 || ANumero == 1 || ANumero == 4;
  const int32_t finFixesG = std::min(P.FixedCols, P.ColCount);
  r.Fixe = ANumero != 3;
  r.LignesFixes = lignesFixes;
  if (lignesFixes) {
    r.PremiereLigne = 0;
    r.FinLignes = std::min(P.FixedRows, P.RowCount);
    r.Zone.Top = 0;
    r.Zone.Bottom = std::min(I.HauteurFixe, I.HauteurClient);
  } else {
    r.PremiereLigne = P.HautGauche.Y;
    r.FinLignes = P.RowCount;
    r.Zone.Top = std::min(I.HauteurFixe, I.HauteurClient);
    r.Zone.Bottom = I.HauteurClient;
  }
  switch (ANumero) {
    case 0:
    case 2:
      r.ColonnesFixes = true;
      r.PremiereColonne = 0;
      r.FinColonnes = finFixesG;
      r.Zone.Left = 0;
      r.Zone.Right = std::min(I.LargeurFixe, I.LargeurClient);
      break;
    case 1:
    case 3:
      r.PremiereColonne = P.HautGauche.X;
      r.FinColonnes = FinColonnesDefilantes();
      r.Zone.Left = std::min(I.LargeurFixe, I.LargeurClient);
      r.Zone.Right = std::clamp(I.LimiteDroite, r.Zone.Left, I.LargeurClient);
      break;
    default:
      r.ColonnesFixes = true;
      r.PremiereColonne = FPremiereFixeDroite;
      r.FinColonnes = P.ColCount;
      r.Zone.Left = std::clamp(I.LimiteDroite, 0, I.LargeurClient);
      r.Zone.Right = I.LargeurClient;
      break;
  }
  if (r.FinColonnes < r.PremiereColonne) r.FinColonnes = r.PremiereColonne;
  if (r.FinLignes < r.PremiereLigne) r.FinLignes = r.PremiereLigne;
  return r;
}

int32_t TGeometrieListe::LigneHautMax() const {
  const int32_t lh = I.LargeurLigneH;
  const int64_t place = static_cast<int64_t>(I.HauteurClient) + lh - I.HauteurFixe;
  int64_t r = P.RowCount - 1;
  if (P.HauteursUniformes()) {
    const int64_t e = P.DefaultRowHeight + lh;
    const int64_t n = e > 0 ? std::max<int64_t>(1, place / e) : 1;
    r = P.RowCount - n;
  } else {
    int64_t reste = place;
    for (int32_t l = P.RowCount - 1; l >= P.FixedRows; --l) {
      reste -= P.Hauteur(l) + lh;
      if (reste < 0) break;
      r = l;
    }
  }
  return static_cast<int32_t>(std::max<int64_t>(P.FixedRows, r));
}

int32_t TGeometrieListe::ColonneGaucheMax() const {
  const int32_t lv = I.LargeurLigneV;
  int64_t reste = static_cast<int64_t>(I.LimiteDroite) + lv - I.LargeurFixe;
  int32_t r = FinColonnesDefilantes() - 1;
  for (int32_t c = FinColonnesDefilantes() - 1; c >= P.FixedCols; --c) {
    reste -= P.Largeur(c) + lv;
    if (reste < 0) break;
    r = c;
  }
  return std::max(P.FixedCols, r);
}

int32_t PositionDefilement(int32_t AValeur, int32_t AMin, int32_t AMax) {
  if (AMax <= AMin) return 0;
  const int64_t p = static_cast<int64_t>(AValeur - static_cast<int64_t>(AMin)) * kPositionDefilementMax /
                    (static_cast<int64_t>(AMax) - AMin);
  return static_cast<int32_t>(std::clamp<int64_t>(p, -kPositionDefilementMax, kPositionDefilementMax));
}

int32_t ValeurDefilement(int32_t APosition, int32_t AMin, int32_t AMax) {
  return static_cast<int32_t>(AMin + static_cast<int64_t>(APosition) * (static_cast<int64_t>(AMax) - AMin) /
                                         kPositionDefilementMax);
}

}  // namespace korvo
