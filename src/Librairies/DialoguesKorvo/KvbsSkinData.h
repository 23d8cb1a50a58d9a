// TKvbsSkinData: the skin data that skinned widgets point at: the skin's named pictures, a colour set that
// recolours them and the program's registered images (each change starting again from the kept copies), seven
// fonts, and the palette a widget tree takes from it. Main thread only.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPalette>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

// A font of the skin and its colour (unset: the default font colour).
struct TPoliceSkin {
  QFont Police;
  std::optional<TColor> Couleur;
};

// Pictures with their names, in order.
using TListeImagesNommees = std::vector<std::pair<std::string, QImage>>;

class TKvbsSkinData {
 public:
  // Keep copies: each change of colour set starts again from the kept pictures and images.
  static constexpr uint8_t kOptionConserverCopies = 2;
  // Cache the pictures of the first colour set, by its key.
  static constexpr uint8_t kOptionCacheJeux = 4;
  static constexpr int kNombrePolices = 7;

  TKvbsSkinData();

  // ---- The skin's pictures (the skin engine's list of named pictures) ----
  void AjouterImageSkin(const std::string& ANom, QImage AImage);
  const TListeImagesNommees& ImagesSkin() const { return FImagesSkin; }

  // ---- Colours ----
  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FJeuCourant; }
  // The first set (or one after an all-black set) only records; later ones recolour; see the class comment.
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur);
  const TJeuxCouleurs& JeuReference() const { return FJeuReference; }
  uint8_t Options() const { return FOptions; }
  void SetOptions(uint8_t AOptions) { FOptions = AOptions; }
  // The palette of a widget tree in the current set (window, buttons, borders, selection).
  QPalette Palette() const;
  static QColor VersQColor(TColor ACouleur);

  // ---- Fonts 0 to 6 (EListError beyond the list) ----
  TPoliceSkin& GetFont(int ANumero);

  // ---- The program's images ----
  // Recoloured from ASource (the images' set when nil) to the current set when ARecolorer; magenta stays
  // transparent. A copy is kept when copies are kept.
  void AjouterImage(QImage ABitmap, const std::string& ANom, const TJeuxCouleurs* ASource, bool ARecolorer);
  // Every registered image again from its resource, recoloured from the images' set to the current set.
  void RechargerImages();
  // Nil when no image has that name.
  const QImage* GetImagePng(const std::string& ANom) const;
  const TListeImagesNommees& Images() const { return FImages; }

  // Recolours the skin's pictures (less those whose name holds "MASK" or "CI_" in any case) and the images from
  // ASource to ADestination (the current set when nil); False as soon as one picture fails (the rest left alone).
  bool ChangerCouleursImages(const TJeuxCouleurs& ASource, bool AChangeSeulementCouleursDuJeu,
                             const TJeuxCouleurs* ADestination, bool AImagesSkin = true, bool AImages = true);
  // One picture, or a list of pictures, from ASource to ADestination.
  static bool ChangerCouleursImage(QImage& AImage, const TJeuxCouleurs& ASource, bool AChangeSeulementCouleursDuJeu,
                                   const TJeuxCouleurs& ADestination);
  // A single correspondence over a list of pictures (True for an empty list) or a picture.
  static bool ChangerCouleurImages(std::vector<QImage>& AImages, TColor ACouleurSource,
                                   bool AChangeSeulementCouleursDuJeu, TColor ACouleurDestination);
  static bool ChangerCouleurImages(QImage& AImage, TColor ACouleurSource, bool AChangeSeulementCouleursDuJeu,
                                   TColor ACouleurDestination);
  static bool EstImageExclue(const std::string& ANom);

 private:
  TListeImagesNommees FImagesSkin;
  TJeuxCouleurs FJeuCourant;
  TJeuxCouleurs FJeuReference;
  std::optional<std::vector<QImage>> FImagesConservees;
  std::optional<std::map<std::string, std::vector<QImage>>> FCacheJeux;
  std::vector<TPoliceSkin> FPolices;
  uint8_t FOptions = kOptionConserverCopies;
  TListeImagesNommees FImages;
  std::optional<TListeImagesNommees> FImagesGardees;
};

}  // namespace korvo
