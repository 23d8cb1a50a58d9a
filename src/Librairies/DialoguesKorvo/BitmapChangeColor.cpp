#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"

#include <QtGui/QImage>
#include <algorithm>
#include <bit>
#include <exception>
#include <vector>

#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

using U = TUtilitairesCouleur;

TBitmapChangeColor::TBitmapChangeColor() = default;

TColor TBitmapChangeColor::TransparentColor() const { return U::SetRGB(FColorTransparent); }

void TBitmapChangeColor::SetTransparentColor(TColor AValeur) { FColorTransparent = U::GetRGB(AValeur); }

TBitmapChangeColor::TMemoCouleurs::TCase* TBitmapChangeColor::TMemoCouleurs::Trouver(uint32_t ACle) {
  if (FNombre == 0 || ACle == 0) return nullptr;
  const size_t masque = FCases.size() - 1;
  for (size_t i = Position(ACle);; i = (i + 1) & masque) {
    if (FCases[i].Cle == ACle) return &FCases[i];
    if (FCases[i].Cle == 0) return nullptr;
  }
}

TBitmapChangeColor::TMemoCouleurs::TCase& TBitmapChangeColor::TMemoCouleurs::Case(uint32_t ACle) {
  if (TCase* trouvee = Trouver(ACle)) return *trouvee;
  if ((FNombre + 1) * 2 > FCases.size()) Agrandir();
  const size_t masque = FCases.size() - 1;
  size_t i = Position(ACle);
  while (FCases[i].Cle != 0) i = (i + 1) & masque;
  FCases[i].Cle = ACle;
  ++FNombre;
  return FCases[i];
}

void TBitmapChangeColor::TMemoCouleurs::Vider() {
  std::fill(FCases.begin(), FCases.end(), TCase{});
  FNombre = 0;
}

void TBitmapChangeColor::TMemoCouleurs::Agrandir() {
  std::vector<TCase> anciennes = std::move(FCases);
  const size_t taille = anciennes.empty() ? 64 : anciennes.size() * 2;
  FCases.assign(taille, TCase{});
  FDecalage = 32 - static_cast<uint32_t>(std::countr_zero(taille));
  const size_t masque = taille - 1;
  for (const TCase& c : anciennes)
    if (c.Cle != 0) {
      size_t i = Position(c.Cle);
      while (FCases[i].Cle != 0) i = (i + 1) & masque;
      FCases[i] = c;
    }
}

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  const auto source = static_cast<uint32_t>(AColorSrc);
  const auto destination = static_cast<uint32_t>(AColorDest);
  // Removing keeps the slot: its colour is then absent (or stays unchanged when the curves left it so).
  if (destination == 0) {
    FCorrespondances.erase(source);
    if (TMemoCouleurs::TCase* c = FMemo.Trouver(source)) c->RetirerValeur();
  } else {
    FCorrespondances[source] = destination;
    if (source != 0) FMemo.Case(source).SetValeur(destination);
  }
}

void TBitmapChangeColor::Clear() {
  FCorrespondances.clear();
  FMemo.Vider();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

void TBitmapChangeColor::ConstruireCourbes() {
  for (const auto& [source, destination] : FCorrespondances) {
    double hs, ss, vs, hd, sd, vd;
    U::RGBtoHSV(static_cast<TColor>(source), hs, ss, vs);
    U::RGBtoHSV(static_cast<TColor>(destination), hd, sd, vd);
    FCourbeValeur.AjoutePoint(vs, vd);
    FCourbeSaturation.AjoutePoint(ss, sd);
    if (FTeinte == 0) FTeinte = hd;
  }
  FCourbeValeur.AjoutePoint(0, 0);
  FCourbeValeur.AjoutePoint(100, 100);
  FCourbeSaturation.AjoutePoint(0, 0);
  FCourbeSaturation.AjoutePoint(100, 100);
}

uint32_t TBitmapChangeColor::NouveauPixel(uint32_t APixel) {
  const TypeCouleurRGB p = U::PixelEnRGB(APixel);
  if (FTransparent && U::CouleursIdentique(p, FColorTransparent)) return APixel;
  if (FIgnoreGris && U::EstUnNiveauDeGris(p)) return APixel;
  const auto c = static_cast<uint32_t>(U::SetRGB(p));
  // Black (key 0) never reaches the memo: it is left alone below whether it is a source or not.
  TMemoCouleurs::TCase* trouvee = FMemo.Trouver(c);
  const bool connue = trouvee && trouvee->AValeur();
  if (FChangeSeulementCouleursDuJeuDeCouleur && !connue) return APixel;
  if (c == 0x00FFFFFFu || c == 0) return APixel;
  uint32_t nouvelle;
  if (connue) {
    nouvelle = trouvee->Valeur();
  } else {
    if (trouvee && trouvee->SansCouleur()) return APixel;
    ++FConversions;
    double h, s, v, s2, v2;
    U::RGBtoHSV(static_cast<TColor>(c), h, s, v);
    if (!FCourbeValeur.CalculeYFromX(v, v2) || !FCourbeSaturation.CalculeYFromX(s, s2)) {
      FMemo.Case(c).MarquerSansCouleur();
      return APixel;
    }
    nouvelle = static_cast<uint32_t>(U::HSVtoRGB(FTeinte, s2, v2));
    // A black result is remembered too (the slot's value bit tells it from an absent one), so that every pixel of
    // the colour becomes black, not only its first.
    FMemo.Case(c).SetValeur(nouvelle);
  }
  TypeCouleurRGB n = U::GetRGB(static_cast<TColor>(nouvelle));
  n.Reserved = p.Reserved;
  return U::RGBEnPixel(n);
}

bool TBitmapChangeColor::ChangePixels(uint32_t* APixels, int64_t ALargeur, int64_t AHauteur) {
  if (ALargeur <= 0 || AHauteur <= 0 || !APixels) return false;
  try {
    if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
    const int64_t n = ALargeur * AHauteur;
    // Neighbouring pixels mostly share their colour.
    uint32_t dernier = 0, dernierNouveau = 0;
    bool connu = false;
    for (int64_t i = 0; i < n; ++i) {
      const uint32_t pixel = APixels[i];
      if (!connu || pixel != dernier) {
        dernier = pixel;
        dernierNouveau = NouveauPixel(pixel);
        connu = true;
      }
      APixels[i] = dernierNouveau;
    }
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool TBitmapChangeColor::ChangeImage(QImage& AImage) {
  if (AImage.width() <= 0 || AImage.height() <= 0) return false;
  if (AImage.format() != QImage::Format_RGB32 && AImage.format() != QImage::Format_ARGB32)
    AImage = AImage.convertToFormat(QImage::Format_RGB32);
  // Row by row: a picture's rows may be padded.
  bool resultat = true;
  if (FCourbeValeur.NombrePoints() == 0) ConstruireCourbes();
  for (int y = 0; y < AImage.height() && resultat; ++y)
    resultat = ChangePixels(reinterpret_cast<uint32_t*>(AImage.scanLine(y)), AImage.width(), 1);
  return resultat;
}

}  // namespace korvo
