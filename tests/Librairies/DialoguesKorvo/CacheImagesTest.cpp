// The named image cache: shared pictures and copies, replacement texts, language changes, exact keys and steps
// found ignoring case, the colour-blind purge, the accessor without a registered cache.
#include <gtest/gtest.h>

#include "ApplicationQtEssai.h"
#include "Librairies/DialoguesKorvo/ImplGestionCacheImages.h"
#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"

namespace korvo {
namespace {

class CacheImages : public essai::TEssaiQt {};

class TTraitementCarre : public TTraitementImage {
 public:
  explicit TTraitementCarre(int* AAppels) : FAppels(AAppels) {}
  QImage Traitement() override {
    ++*FAppels;
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return image;
  }

 private:
  int* FAppels;
};

TEST_F(CacheImages, PartageCopiesEtTextes) {
  auto cache = CreerRef<TGestionCacheImages>();
  const QImage a = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", false);
  const QImage b = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", false);
  EXPECT_FALSE(a.isNull());
  EXPECT_EQ(a.size(), QSize(16, 16));  // the drawn tick, not the missing picture's stand-in
  EXPECT_EQ(a.cacheKey(), b.cacheKey());
  const QImage c1 = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", true);
  const QImage c2 = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", true);
  EXPECT_NE(c1.cacheKey(), a.cacheKey());
  EXPECT_NE(c1.cacheKey(), c2.cacheKey());
  EXPECT_EQ(c1, a);  // same pixels

  std::string texte;
  const QImage grise = cache->GetImage(TClasseGraphique::PngImage, "CocheGrise", false);
  cache->GetTexteRemplacement(grise, texte);
  EXPECT_EQ(texte, "(X)");
  cache->GetTexteRemplacement(cache->GetImage(TClasseGraphique::PngImage, "CocheGrise", true), texte);
  EXPECT_EQ(texte, "");
  cache->GetTexteRemplacement(a, texte);
  EXPECT_EQ(texte, "X");
  // A text added after the first request is found once the picture is requested again after emptying.
  const QImage rouge = cache->GetImage(TClasseGraphique::PngImage, "Information", false);
  cache->AjouterTexteRemplacement("i", "Information", TClasseGraphique::PngImage);
  cache->GetTexteRemplacement(rouge, texte);
  EXPECT_EQ(texte, "");

  // A language change empties the cache at both steps: a new request reloads, earlier pictures still draw.
  ASSERT_FALSE(ChangementDeLangue().ListeNotifiables().empty());
  const auto& abonne = ChangementDeLangue().ListeNotifiables().back();  // the cache's, subscribed last
  EXPECT_TRUE(abonne->PreparerChangementDeLangue(0));
  EXPECT_EQ(cache->NombreImages(), 0u);
  cache->GetImage(TClasseGraphique::PngImage, "CocheGrise", false);
  abonne->ValiderChangementDeLangue(0);
  EXPECT_EQ(cache->NombreImages(), 0u);
  const QImage apres = cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", false);
  EXPECT_NE(apres.cacheKey(), a.cacheKey());
  EXPECT_EQ(apres, a);
  EXPECT_EQ(a.pixel(a.width() / 2, a.height() / 2), apres.pixel(a.width() / 2, a.height() / 2));
  cache->GetTexteRemplacement(cache->GetImage(TClasseGraphique::PngImage, "Information", false), texte);
  EXPECT_EQ(texte, "i");
  cache->GetTexteRemplacement(a, texte);
  EXPECT_EQ(texte, "");  // an old picture is no longer the cache's
}

TEST_F(CacheImages, ClesTraitementsPurgeEtAccesseur) {
  auto cache = CreerRef<TGestionCacheImages>();
  std::string cle;
  cache->GetCle("CocheVerte", TClasseGraphique::Bitmap, cle);
  EXPECT_EQ(cle, "TBitmap-#CocheVerte");
  // Keys exact: another case is another picture.
  cache->GetImage(TClasseGraphique::PngImage, "CocheVerte", false);
  cache->GetImage(TClasseGraphique::PngImage, "cocheverte", false);
  EXPECT_EQ(cache->NombreImages(), 2u);
  // A step found ignoring case, run once.
  int appels = 0;
  cache->AjouterTraitement("tkvpngimage-#carre", std::make_unique<TTraitementCarre>(&appels));
  const QImage carre = cache->GetImage(TClasseGraphique::PngImage, "Carre", false);
  cache->GetImage(TClasseGraphique::PngImage, "Carre", false);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(carre.pixelColor(2, 2), QColor(Qt::red));
  // The purge forgets the pictures with a colour-blind variant.
  EnregistrerVarianteDaltonien(TClasseGraphique::PngImage, "CocheVerte");
  cache->PurgerImagesDaltonien();
  EXPECT_EQ(cache->NombreImages(), 2u);

  // The accessor: a clear error without a cache, the cache's picture once registered.
  EXPECT_THROW(GetImageDuCache("CocheVerte"), std::logic_error);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID,
                                                     static_cast<IGestionCacheImages*>(cache.get()));
  EXPECT_EQ(GetImageDuCache("Carre").cacheKey(), carre.cacheKey());
  EXPECT_NE(GetImageDuCache("Carre", TClasseGraphique::PngImage, true).cacheKey(), carre.cacheKey());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

}  // namespace
}  // namespace korvo
