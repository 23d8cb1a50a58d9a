// TBitmapChangeColor: recolours 32-bit pixels in place from colour correspondences: exact sources go to their
// destinations, other coloured pixels move in HSV along value and saturation curves fitted through the
// correspondences, with the hue of the destination. Each distinct colour is converted once per object. The pixel
// core has no Qt header; ChangeImage works on a QImage's pixels. Main thread or any one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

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
  // Colours already met, in one flat table (open addressing, linear probing, at most half full, doubled when
  // needed; key 0 marks an empty slot, black never needs a slot): a lookup reads one cache line, no allocation per
  // colour. A slot holds the correspondence's destination or the converted colour (its low three bytes, all a pixel
  // takes from it), or nothing, and may mark a colour the curves leave unchanged (an evaluation failed, or the
  // result is black), not converted again.
  class TMemoCouleurs {
   public:
    struct TCase {
      uint32_t Cle = 0;
      uint32_t Etat = 0;

      bool AValeur() const { return (Etat & kAvecValeur) != 0; }
      uint32_t Valeur() const { return Etat & 0x00FFFFFFu; }
      void SetValeur(uint32_t AValeur) { Etat = (Etat & kSansCouleur) | kAvecValeur | (AValeur & 0x00FFFFFFu); }
      void RetirerValeur() { Etat &= kSansCouleur; }
      bool SansCouleur() const { return (Etat & kSansCouleur) != 0; }
      void MarquerSansCouleur() { Etat |= kSansCouleur; }

     private:
      static constexpr uint32_t kAvecValeur = 1u << 24;
      static constexpr uint32_t kSansCouleur = 1u << 25;
    };
    // The colour's slot, or nullptr.
    TCase* Trouver(uint32_t ACle);
    // The colour's slot, added empty when missing (ACle not 0).
    TCase& Case(uint32_t ACle);
    void Vider();

   private:
    size_t Position(uint32_t ACle) const { return static_cast<uint32_t>(ACle * 2654435769u) >> FDecalage; }
    void Agrandir();

    std::vector<TCase> FCases;
    size_t FNombre = 0;
    uint32_t FDecalage = 32;
  };

  // The correspondences in source order (the curves are fitted from them); also in the memo, source 0 apart.
  std::map<uint32_t, uint32_t> FCorrespondances;
  TMemoCouleurs FMemo;
  size_t FConversions = 0;
};

}  // namespace korvo
