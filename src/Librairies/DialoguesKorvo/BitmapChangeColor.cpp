#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"

#include <QtGui/QImage>
#include <algorithm>
#include <exception>
#include <vector>

#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

namespace korvo {

using U = TUtilitairesCouleur;

TBitmapChangeColor::TBitmapChangeColor() = default;

TColor TBitmapChangeColor::TransparentColor() const { return U::SetRGB(FColorTransparent); }

void TBitmapChangeColor::SetTransparentColor(TColor AValeur) { FColorTransparent = U::GetRGB(AValeur); }

void TBitmapChangeColor::AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest) {
  const auto source = static_cast<uint32_t>(AColorSrc);
  if (AColorDest == 0)
    FAssociationCouleurs.erase(source);
  else
    FAssociationCouleurs[source] = static_cast<uint32_t>(AColorDest);
}

void TBitmapChangeColor::Clear() {
  FAssociationCouleurs.clear();
  FSansCouleur.clear();
  FCourbeValeur.Clear();
  FCourbeSaturation.Clear();
}

void TBitmapChangeColor::ConstruireCourbes() {
  std::vector<std::pair<uint32_t, uint32_t>> paires(FAssociationCouleurs.begin(), FAssociationCouleurs.end());
  std::sort(paires.begin(), paires.end());
  for (const auto& [source, destination] : paires) {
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
  auto trouvee = FAssociationCouleurs.find(c);
  if (FChangeSeulementCouleursDuJeuDeCouleur && trouvee == FAssociationCouleurs.end()) return APixel;
  if (c == 0x00FFFFFFu || c == 0) return APixel;
  uint32_t nouvelle;
  if (trouvee != FAssociationCouleurs.end()) {
    nouvelle = trouvee->second;
  } else {
    if (FSansCouleur.count(c)) return APixel;
    ++FConversions;
    double h, s, v, s2, v2;
    U::RGBtoHSV(static_cast<TColor>(c), h, s, v);
    if (!FCourbeValeur.CalculeYFromX(v, v2) || !FCourbeSaturation.CalculeYFromX(s, s2)) {
      FSansCouleur.emplace(c, true);
      return APixel;
    }
    nouvelle = static_cast<uint32_t>(U::HSVtoRGB(FTeinte, s2, v2));
    // Black is not remembered in the association (0 means absent there): kept apart instead.
    if (nouvelle != 0)
      FAssociationCouleurs.emplace(c, nouvelle);
    else
      FSansCouleur.emplace(c, true);
    if (nouvelle == 0) {
      TypeCouleurRGB noir{};
      noir.Reserved = p.Reserved;
      return U::RGBEnPixel(noir);
    }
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
