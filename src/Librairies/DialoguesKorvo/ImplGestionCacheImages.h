// TGestionCacheImages: the named image cache: hash maps of the pictures by exact key and of the keys of pictures that
// have a replacement text (by the picture's shared data), the processing steps (looked up ignoring case, on a
// key's first request only), the replacement texts ("X" for "CocheVerte" and "CocheCroixRouge", "(X)" for
// "CocheGrise" and "CocheCroixGrise"). Emptied at both steps of a language change, through a subscriber that refers
// back to it. Main thread only.
#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "Librairies/DialoguesKorvo/I_GestionCacheImages.h"

namespace korvo {

class TNotifiableGestionCacheImages;

class TGestionCacheImages : public TObjetInterfacable,
                            public virtual IGestionCacheImages,
                            public virtual IFournisseurTexteRemplacementImage {
  KORVO_CLASSE(TGestionCacheImages, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionCacheImages, IFournisseurTexteRemplacementImage)
 public:
  TGestionCacheImages();
  ~TGestionCacheImages() override;

  QImage GetImage(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) override;
  void AjouterTraitement(const std::string& ACle, std::unique_ptr<TTraitementImage> ATraitement) override;
  void GetCle(const std::string& ANom, TClasseGraphique AClasse, std::string& ACle) override;
  void PurgerImagesDaltonien() override;
  void GetTexteRemplacement(const QImage& AImage, std::string& ATexte) override;
  void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANom, TClasseGraphique AClasse) override;

  // Empties the reverse map and the cache (pictures handed out stay valid: they share their data).
  void Vider();
  size_t NombreImages() const { return FCache.size(); }

 private:
  struct TEntree {
    QImage Image;
    TClasseGraphique Classe;
    std::string Nom;
  };
  std::unordered_map<std::string, TEntree> FCache;
  std::vector<std::pair<std::string, std::unique_ptr<TTraitementImage>>> FTraitements;
  std::unordered_map<std::string, std::string> FTextes;
  std::unordered_map<qint64, std::string> FCles;
  TRef<TNotifiableGestionCacheImages> FNotifiable;
};

}  // namespace korvo
