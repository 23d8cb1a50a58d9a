// IGestionCacheImages: the named image cache shared by the screens (each picture loaded or produced once, by class
// and resource name); IFournisseurTexteRemplacementImage: the text standing for a cached picture when a list is
// copied as text. Cached pictures are Qt's implicitly shared images: one handed out stays valid after a purge or a
// language change, and "the same picture" means the same shared data (QImage::cacheKey). Main thread only.
#pragma once

#include <QtGui/QImage>
#include <memory>
#include <string>

#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionCacheImages : public virtual IInterface {
  KORVO_INTERFACE(IGestionCacheImages, "{61D38BE1-8361-4210-A72C-F5B20F6DD396}")
 public:
  // The cached picture of (AClasse, ANom), produced on first use; ACopie: a detached copy of it.
  virtual QImage GetImage(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) = 0;
  // The step producing the picture of ACle (from GetCle) instead of loading the resource; a key already cached
  // keeps its picture.
  virtual void AjouterTraitement(const std::string& ACle, std::unique_ptr<TTraitementImage> ATraitement) = 0;
  // "<class>-#<name>".
  virtual void GetCle(const std::string& ANom, TClasseGraphique AClasse, std::string& ACle) = 0;
  // Forgets the pictures that have a colour-blind variant (the next request loads the one of the current mode).
  virtual void PurgerImagesDaltonien() = 0;

 protected:
  ~IGestionCacheImages() = default;
};

class IFournisseurTexteRemplacementImage : public virtual IInterface {
  KORVO_INTERFACE(IFournisseurTexteRemplacementImage, "{B268A32E-2232-4E78-A41A-84C91F311B9D}")
 public:
  // The text of a picture handed out by the cache; empty for any other picture (a copy among them).
  virtual void GetTexteRemplacement(const QImage& AImage, std::string& ATexte) = 0;
  virtual void AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANom,
                                        TClasseGraphique AClasse) = 0;

 protected:
  ~IFournisseurTexteRemplacementImage() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionCacheImages, IGestionCacheImages)

// GetImage of the registered cache; std::logic_error naming the picture when no cache is registered.
QImage GetImageDuCache(const std::string& ANom, TClasseGraphique AClasse = TClasseGraphique::PngImage,
                       bool ACopie = false);

}  // namespace korvo
