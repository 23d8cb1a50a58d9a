#include "Librairies/DialoguesKorvo/KvbsSkinData.h"

#include <algorithm>
#include <cctype>

#include "Librairies/DialoguesKorvo/BitmapChangeColor.h"
#include "Librairies/DialoguesKorvo/KvConstantes.h"
#include "Librairies/DialoguesKorvo/KvPngImage.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/DialoguesKorvo/UtilitairesCouleur.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {

constexpr TColor kMagenta = 0x00FF00FF;

bool JamaisColore(const TJeuxCouleurs& j) {
  return j.CouleurLight == 0 && j.CouleurLegere == 0 && j.CouleurClaire == 0 && j.CouleurMoyen1 == 0 &&
         j.CouleurMoyen2 == 0 && j.CouleurFoncee == 0 && j.CouleurSombre == 0;
}

void PreparerRecoloriage(TBitmapChangeColor& r, const TJeuxCouleurs& s, bool seulement, const TJeuxCouleurs& d) {
  if (TUtilitairesCouleur::EstUnNiveauDeGris(d.CouleurSombre)) r.SetIgnoreNiveauxGris(false);
  r.SetChangeSeulementCouleursDuJeuDeCouleur(seulement);
  r.AjouterCouleursEnCorrespondance(s.CouleurSombre, d.CouleurSombre);
  r.AjouterCouleursEnCorrespondance(s.CouleurFoncee, d.CouleurFoncee);
  r.AjouterCouleursEnCorrespondance(s.CouleurMoyen2, d.CouleurMoyen2);
  r.AjouterCouleursEnCorrespondance(s.CouleurMoyen1, d.CouleurMoyen1);
  r.AjouterCouleursEnCorrespondance(s.CouleurClaire, d.CouleurClaire);
  r.AjouterCouleursEnCorrespondance(s.CouleurLegere, d.CouleurLegere);
  r.AjouterCouleursEnCorrespondance(s.CouleurLight, d.CouleurLight);
}

std::vector<QImage> Copies(const TListeImagesNommees& liste) {
  std::vector<QImage> copies;
  copies.reserve(liste.size());
  for (const auto& [nom, image] : liste) copies.push_back(image.copy());
  return copies;
}

TListeImagesNommees CopiesNommees(const TListeImagesNommees& liste) {
  TListeImagesNommees copies;
  copies.reserve(liste.size());
  for (const auto& [nom, image] : liste) copies.emplace_back(nom, image.copy());
  return copies;
}

}  // namespace

TKvbsSkinData::TKvbsSkinData() {
  const auto police = [](bool gras, std::optional<TColor> couleur) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    f.setBold(gras);
    return TPoliceSkin{f, couleur};
  };
  FPolices = {police(false, 0), police(false, 0),        police(false, 0),          police(true, 0x00FFFFFF),
              police(false, 0), police(true, TColor(0)), police(true, std::nullopt)};
}

void TKvbsSkinData::AjouterImageSkin(const std::string& ANom, QImage AImage) {
  FImagesSkin.emplace_back(ANom, std::move(AImage));
}

QColor TKvbsSkinData::VersQColor(TColor ACouleur) {
  const TypeCouleurRGB c = TUtilitairesCouleur::GetRGB(ACouleur);
  return QColor(c.Rouge, c.Vert, c.Bleu);
}

QPalette TKvbsSkinData::Palette() const {
  const TJeuxCouleurs& j = FJeuCourant;
  QPalette p;
  p.setColor(QPalette::Window, VersQColor(j.CouleurLight));
  p.setColor(QPalette::Button, VersQColor(j.CouleurClaire));
  p.setColor(QPalette::Light, VersQColor(j.CouleurLegere));
  p.setColor(QPalette::Midlight, VersQColor(j.CouleurLegere2));
  p.setColor(QPalette::Mid, VersQColor(j.CouleurMoyen1));
  p.setColor(QPalette::Dark, VersQColor(j.CouleurFoncee));
  p.setColor(QPalette::Shadow, VersQColor(j.CouleurSombre));
  p.setColor(QPalette::Highlight, VersQColor(j.CouleurFoncee));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::AlternateBase, VersQColor(j.CouleurLegere));
  p.setColor(QPalette::WindowText, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, VersQColor(JeuCouleurs(kJeuCouleursGris).CouleurMoyen1));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, VersQColor(JeuCouleurs(kJeuCouleursGris).CouleurMoyen1));
  return p;
}

TPoliceSkin& TKvbsSkinData::GetFont(int ANumero) {
  if (ANumero < 0 || static_cast<size_t>(ANumero) >= FPolices.size())
    throw EListError("Indice de liste hors limites (" + std::to_string(ANumero) + ")");
  return FPolices[static_cast<size_t>(ANumero)];
}

void TKvbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur) {
  if (JamaisColore(FJeuCourant)) {
    // The first set names the colours in which the pictures are drawn: nothing is recoloured.
    FJeuCourant = AValeur;
    if (FOptions & kOptionConserverCopies) {
      FJeuReference = AValeur;
      FImagesConservees = Copies(FImagesSkin);
      FImagesGardees = CopiesNommees(FImages);
    }
    if (FOptions & kOptionCacheJeux) {
      if (!FCacheJeux) FCacheJeux.emplace();
      (*FCacheJeux)[CleJeuxCouleurs(AValeur)] = Copies(FImagesSkin);
    }
    return;
  }
  const bool conserver = (FOptions & kOptionConserverCopies) != 0;
  if ((FOptions & kOptionCacheJeux) && FCacheJeux) {
    const auto it = FCacheJeux->find(CleJeuxCouleurs(AValeur));
    if (it != FCacheJeux->end()) {
      for (size_t i = 0; i < FImagesSkin.size() && i < it->second.size(); ++i)
        FImagesSkin[i].second = it->second[i].copy();
      if (conserver) {
        FJeuCourant = FJeuReference;
        if (FImagesGardees) FImages = CopiesNommees(*FImagesGardees);
      }
      [[maybe_unused]] const bool fait = ChangerCouleursImages(FJeuCourant, false, &AValeur, false, true);
      FJeuCourant = AValeur;
      return;
    }
  }
  if (conserver) {
    FJeuCourant = FJeuReference;
    if (FImagesConservees)
      for (size_t i = 0; i < FImagesSkin.size() && i < FImagesConservees->size(); ++i)
        FImagesSkin[i].second = (*FImagesConservees)[i].copy();
    if (FImagesGardees) FImages = CopiesNommees(*FImagesGardees);
  }
  // A failed picture is reported by the result only; the pictures keep what it left.
  [[maybe_unused]] const bool fait = ChangerCouleursImages(FJeuCourant, false, &AValeur);
  FJeuCourant = AValeur;
}

void TKvbsSkinData::AjouterImage(QImage ABitmap, const std::string& ANom, const TJeuxCouleurs* ASource,
                                 bool ARecolorer) {
  if (ABitmap.format() != QImage::Format_RGB32) ABitmap = ABitmap.convertToFormat(QImage::Format_RGB32);
  if (FImagesGardees) FImagesGardees->emplace_back(ANom, ABitmap.copy());
  if (ARecolorer) {
    const TJeuxCouleurs& source = ASource ? *ASource : JeuCouleurs(kJeuCouleursImages);
    [[maybe_unused]] const bool fait = ChangerCouleursImage(ABitmap, source, false, FJeuCourant);
  }
  FImages.emplace_back(ANom, std::move(ABitmap));
}

void TKvbsSkinData::RechargerImages() {
  std::vector<std::string> noms;
  for (const auto& [nom, image] : FImages) noms.push_back(nom);
  for (const std::string& nom : noms) {
    QImage bitmap;
    TKvPngImage(ChargerGraphicRessource(TClasseGraphique::PngImage, nom)).InitTransparentBitmap(bitmap, kMagenta);
    if (FImagesGardees)
      for (auto& [n, image] : *FImagesGardees)
        if (n == nom) image = bitmap.copy();
    for (auto& [n, image] : FImages)
      if (n == nom) {
        image = bitmap.copy();
        [[maybe_unused]] const bool fait =
            ChangerCouleursImage(image, JeuCouleurs(kJeuCouleursImages), false, FJeuCourant);
      }
  }
}

const QImage* TKvbsSkinData::GetImagePng(const std::string& ANom) const {
  for (const auto& [nom, image] : FImages)
    if (nom == ANom) return &image;
  return nullptr;
}

bool TKvbsSkinData::EstImageExclue(const std::string& ANom) {
  std::string haut = ANom;
  std::transform(haut.begin(), haut.end(), haut.begin(), [](unsigned char c) { return std::toupper(c); });
  return haut.find("MASK") != std::string::npos || haut.find("CI_") != std::string::npos;
}

bool TKvbsSkinData::ChangerCouleursImages(const TJeuxCouleurs& ASource, bool AChangeSeulementCouleursDuJeu,
                                          const TJeuxCouleurs* ADestination, bool AImagesSkin, bool AImages) {
  const TJeuxCouleurs destination = ADestination ? *ADestination : FJeuCourant;
  TBitmapChangeColor recoloriage;
  PreparerRecoloriage(recoloriage, ASource, AChangeSeulementCouleursDuJeu, destination);
  if (AImagesSkin)
    for (auto& [nom, image] : FImagesSkin)
      if (!EstImageExclue(nom) && !recoloriage.ChangeImage(image)) return false;
  if (AImages)
    for (auto& [nom, image] : FImages)
      if (!recoloriage.ChangeImage(image)) return false;
  return true;
}

bool TKvbsSkinData::ChangerCouleursImage(QImage& AImage, const TJeuxCouleurs& ASource,
                                         bool AChangeSeulementCouleursDuJeu, const TJeuxCouleurs& ADestination) {
  TBitmapChangeColor recoloriage;
  PreparerRecoloriage(recoloriage, ASource, AChangeSeulementCouleursDuJeu, ADestination);
  return recoloriage.ChangeImage(AImage);
}

bool TKvbsSkinData::ChangerCouleurImages(std::vector<QImage>& AImages, TColor ACouleurSource,
                                         bool AChangeSeulementCouleursDuJeu, TColor ACouleurDestination) {
  TBitmapChangeColor recoloriage;
  recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeu);
  recoloriage.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDestination);
  for (QImage& image : AImages)
    if (!recoloriage.ChangeImage(image)) return false;
  return true;
}

bool TKvbsSkinData::ChangerCouleurImages(QImage& AImage, TColor ACouleurSource, bool AChangeSeulementCouleursDuJeu,
                                         TColor ACouleurDestination) {
  TBitmapChangeColor recoloriage;
  recoloriage.SetChangeSeulementCouleursDuJeuDeCouleur(AChangeSeulementCouleursDuJeu);
  recoloriage.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurDestination);
  return recoloriage.ChangeImage(AImage);
}

}  // namespace korvo
