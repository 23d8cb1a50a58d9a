// TBitmapChangeColor: recolours 32-bit pixels in place from colour correspondences: exact sources go to their
// destinations, other coloured pixels move in HSV along value and saturation curves fitted through the
// correspondences, with the hue of the destination. Each distinct colour is converted once per object. The pixel
// core has no Qt header; ChangeImage works on a QImage's pixels. Main thread or any one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "Librairies/DialoguesKorvo/DroitesParMorceaux.h"
#include "Librairies/DialoguesKorvo/KvGraphicType.h"

class QImage;

namespace korvo {

class TBitmapChangeColor {
 public:
  TBitmapChangeColor();

  // Pixels of the transparent colour (magenta by default) are left alone.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur) { FTransparent = AValeur; }
  TColor TransparentColor() const;
  void SetTransparentColor(TColor AValeur);
  // Grey pixels are left alone (by default).
  bool IgnoreNiveauxGris() const { return FIgnoreGris; }
  void SetIgnoreNiveauxGris(bool AValeur) { FIgnoreGris = AValeur; }
  // Only the sources of the correspondences are changed.
  bool ChangeSeulementCouleursDuJeuDeCouleur() const { return FChangeSeulementCouleursDuJeuDeCouleur; }
  void SetChangeSeulementCouleursDuJeuDeCouleur(bool AValeur) { FChangeSeulementCouleursDuJeuDeCouleur = AValeur; }

  // A later pair with the same source replaces the first; a black destination removes the source.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  // Recolours `largeur` x `hauteur` pixels in place (the fourth byte of each pixel is kept); False for an empty
  // picture. The curves are fitted at the first call.
  bool ChangePixels(uint32_t* APixels, int64_t ALargeur, int64_t AHauteur);
  // The same on a picture, converted to 32-bit pixels first when it is in another format.
  bool ChangeImage(QImage& AImage);
  // Empties the correspondences and both curves (the hue stays).
  void Clear();

  double Teinte() const { return FTeinte; }
  const TDroitesParMorceaux& CourbeValeur() const { return FCourbeValeur; }
  const TDroitesParMorceaux& CourbeSaturation() const { return FCourbeSaturation; }
  // Colours converted through HSV since creation.
  size_t NombreConversions() const { return FConversions; }

 private:
  void ConstruireCourbes();
  // The new pixel word, or the pixel itself when it keeps its colour.
  uint32_t NouveauPixel(uint32_t APixel);

  bool FTransparent = true;
  TypeCouleurRGB FColorTransparent{255, 0, 255, 0};
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  double FTeinte = 0;
  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  // Correspondences and colours already converted; 0 means absent.
  std::unordered_map<uint32_t, uint32_t> FAssociationCouleurs;
  // Colours the curves leave unchanged (an evaluation failed, or the result is black), not converted again.
  std::unordered_map<uint32_t, bool> FSansCouleur;
  size_t FConversions = 0;
};

}  // namespace korvo
