#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"

#include <QtGui/QImage>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

// Halves to even (the default rounding mode).
float Arrondi(float x) { return std::nearbyintf(x); }

uint8_t Canal(float x) { return static_cast<uint8_t>(std::clamp(Arrondi(x * 255.0f), 0.0f, 255.0f)); }

struct THsx {
  float Teinte, Saturation, Max, Min, Delta;
};

// Hue in [0, 1], with max, min and their difference.
THsx Decomposer(TColor AColor) {
  const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(AColor);
  const float r = c.Rouge / 255.0f, g = c.Vert / 255.0f, b = c.Bleu / 255.0f;
  const float max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  THsx resultat{0.0f, 0.0f, max, min, d};
  if (d == 0.0f) return resultat;
  const float dr = ((max - r) / 6.0f + d / 2.0f) / d;
  const float dg = ((max - g) / 6.0f + d / 2.0f) / d;
  const float db = ((max - b) / 6.0f + d / 2.0f) / d;
  float h;
  if (r == max)
    h = db - dg;
  else if (g == max)
    h = 1.0f / 3.0f + dr - db;
  else
    h = 2.0f / 3.0f + dg - dr;
  if (h < 0.0f) h += 1.0f;
  if (h > 1.0f) h -= 1.0f;
  resultat.Teinte = h;
  return resultat;
}

float CanalHsl(float b1, float b2, float x) {
  if (x < 0.0f) x += 1.0f;
  if (x > 1.0f) x -= 1.0f;
  if (6.0f * x < 1.0f) return b1 + (b2 - b1) * 6.0f * x;
  if (2.0f * x < 1.0f) return b2;
  if (3.0f * x < 2.0f) return b1 + (b2 - b1) * (2.0f / 3.0f - x) * 6.0f;
  return b1;
}

}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
  const auto v = static_cast<uint32_t>(ACol);
  return TypeCouleurRGB{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 0};
}

TColor TUtilitairesCouleur::SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) {
  return static_cast<TColor>(AR | (AG << 8) | (AB << 16));
}

TColor TUtilitairesCouleur::SetRGB(TypeCouleurRGB ARGB) { return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu); }

TypeCouleurRGB TUtilitairesCouleur::PixelEnRGB(uint32_t APixel) {
  return TypeCouleurRGB{static_cast<uint8_t>(APixel), static_cast<uint8_t>(APixel >> 8),
                        static_cast<uint8_t>(APixel >> 16), static_cast<uint8_t>(APixel >> 24)};
}

uint32_t TUtilitairesCouleur::RGBEnPixel(TypeCouleurRGB ARGB) {
  return ARGB.Bleu | (ARGB.Vert << 8) | (ARGB.Rouge << 16) | (static_cast<uint32_t>(ARGB.Reserved) << 24);
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TypeCouleurRGB ARGB) {
  return ARGB.Rouge == ARGB.Bleu && ARGB.Rouge == ARGB.Vert;
}

bool TUtilitairesCouleur::EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }

bool TUtilitairesCouleur::CouleursIdentique(TypeCouleurRGB AC1, TypeCouleurRGB AC2) {
  return AC1.Rouge == AC2.Rouge && AC1.Bleu == AC2.Bleu && AC1.Vert == AC2.Vert;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance) {
  const THsx x = Decomposer(AColor);
  const float l = (x.Max + x.Min) / 2.0f;
  float s = 0.0f;
  if (x.Delta != 0.0f) s = l < 0.5f ? x.Delta / (x.Max + x.Min) : x.Delta / (2.0f - x.Max - x.Min);
  ATeinte = Arrondi(x.Teinte * 360.0f);
  ASaturation = Arrondi(s * 100.0f);
  ALuminance = Arrondi(l * 100.0f);
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue) {
  const THsx x = Decomposer(AColor);
  const float s = x.Delta == 0.0f ? 0.0f : x.Delta / x.Max;
  ATeinte = Arrondi(x.Teinte * 360.0f);
  ASaturation = Arrondi(s * 100.0f);
  AValue = Arrondi(x.Max * 100.0f);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const float s = static_cast<float>(ASaturation) / 100.0f, v = static_cast<float>(AValue) / 100.0f;
  if (s == 0.0f) return SetRGB(Canal(v), Canal(v), Canal(v));
  const float x = static_cast<float>(ATeinte) / 360.0f * 6.0f;
  int i = static_cast<int>(std::floor(x));
  const float f = x - static_cast<float>(i);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  float r, g, b;
  switch (i) {
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    case 5:
      r = v, g = p, b = q;
      break;
    default:  // 0, and 6 for a hue of 360
      r = v, g = t, b = p;
      break;
  }
  return SetRGB(Canal(r), Canal(g), Canal(b));
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const float s = static_cast<float>(ASaturation) / 100.0f, l = static_cast<float>(ALuminance) / 100.0f;
  if (s == 0.0f) return SetRGB(Canal(l), Canal(l), Canal(l));
  const float b2 = l < 0.5f ? l * (1.0f + s) : l + s - s * l;
  const float b1 = 2.0f * l - b2;
  const float h = static_cast<float>(ATeinte) / 360.0f;
  return SetRGB(Canal(CanalHsl(b1, b2, h + 1.0f / 3.0f)), Canal(CanalHsl(b1, b2, h)),
                Canal(CanalHsl(b1, b2, h - 1.0f / 3.0f)));
}

TColor TUtilitairesCouleur::CouleurDominante(const uint32_t* APixels, size_t ANombre) {
  std::unordered_map<TColor, size_t> comptes;
  TColor meilleure = 0;
  size_t meilleurCompte = 0;
  for (size_t i = 0; i < ANombre; ++i) {
    const TColor c = SetRGB(PixelEnRGB(APixels[i]));
    const size_t n = ++comptes[c];
    if (n > meilleurCompte) {
      meilleurCompte = n;
      meilleure = c;
    }
  }
  return meilleure;
}

TColor TUtilitairesCouleur::CouleurDominante(const QImage& AImage) {
  if (AImage.height() <= 0) throw EInvalidOperation("Index de ligne de balayage hors limites");
  QImage image = AImage.convertToFormat(QImage::Format_RGB32);
  // Bottom row first, as a bottom-up bitmap lies in memory.
  std::unordered_map<TColor, size_t> comptes;
  TColor meilleure = 0;
  size_t meilleurCompte = 0;
  for (int y = image.height() - 1; y >= 0; --y) {
    const auto* ligne = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const TColor c = SetRGB(PixelEnRGB(ligne[x]));
      const size_t n = ++comptes[c];
      if (n > meilleurCompte) {
        meilleurCompte = n;
        meilleure = c;
      }
    }
  }
  return meilleure;
}

}  // namespace korvo
