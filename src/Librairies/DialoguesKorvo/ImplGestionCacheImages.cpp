#include "Librairies/DialoguesKorvo/ImplGestionCacheImages.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Librairies/LibrairiesKorvo/Traductions/ChangementDeLangue.h"

namespace korvo {

// The language-change subscriber: empties the cache at both steps; the cache unsubscribes it at destruction.
class TNotifiableGestionCacheImages : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  KORVO_CLASSE(TNotifiableGestionCacheImages, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
 public:
  explicit TNotifiableGestionCacheImages(TGestionCacheImages* ACache) : TObjetInterfacable(true), FCache(ACache) {}
  bool PreparerChangementDeLangue(TypeHandleModule) override {
    if (FCache != nullptr) FCache->Vider();
    return true;
  }
  void ValiderChangementDeLangue(TypeHandleModule) override {
    if (FCache != nullptr) FCache->Vider();
  }
  void Detacher() { FCache = nullptr; }

 private:
  TGestionCacheImages* FCache;
};

namespace {

bool EgalSansCasse(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string Cle(const std::string& ANom, TClasseGraphique AClasse) {
  std::string cle = NomClasseGraphique(AClasse);
  cle += "-#";
  cle += ANom;
  return cle;
}

}  // namespace

TGestionCacheImages::TGestionCacheImages()
    : TObjetInterfacable(true), FNotifiable(CreerRef<TNotifiableGestionCacheImages>(this)) {
  AjouterNotifiable(static_cast<INotifiableChangementDeLangue*>(FNotifiable.get()));
  AjouterTexteRemplacement("X", "CocheVerte", TClasseGraphique::PngImage);
  AjouterTexteRemplacement("(X)", "CocheGrise", TClasseGraphique::PngImage);
  AjouterTexteRemplacement("X", "CocheCroixRouge", TClasseGraphique::PngImage);
  AjouterTexteRemplacement("(X)", "CocheCroixGrise", TClasseGraphique::PngImage);
}

TGestionCacheImages::~TGestionCacheImages() {
  FNotifiable->Detacher();
  RetirerNotifiable(static_cast<INotifiableChangementDeLangue*>(FNotifiable.get()));
}

void TGestionCacheImages::GetCle(const std::string& ANom, TClasseGraphique AClasse, std::string& ACle) {
  ACle = Cle(ANom, AClasse);
}

QImage TGestionCacheImages::GetImage(TClasseGraphique AClasse, const std::string& ANom, bool ACopie) {
  const std::string cle = Cle(ANom, AClasse);
  auto it = FCache.find(cle);
  if (it == FCache.end()) {
    QImage image;
    const auto traitement = std::find_if(FTraitements.begin(), FTraitements.end(),
                                         [&](const auto& t) { return EgalSansCasse(t.first, cle); });
    image =
        traitement != FTraitements.end() ? traitement->second->Traitement() : ChargerGraphicRessource(AClasse, ANom);
    it = FCache.emplace(cle, TEntree{std::move(image), AClasse, ANom}).first;
    if (FTextes.count(cle) != 0) FCles[it->second.Image.cacheKey()] = cle;
  }
  return ACopie ? it->second.Image.copy() : it->second.Image;
}

void TGestionCacheImages::AjouterTraitement(const std::string& ACle, std::unique_ptr<TTraitementImage> ATraitement) {
  FTraitements.emplace_back(ACle, std::move(ATraitement));
}

void TGestionCacheImages::PurgerImagesDaltonien() {
  for (auto it = FCache.begin(); it != FCache.end();) {
    if (EstVarianteDaltonien(it->second.Classe, it->second.Nom)) {
      FCles.erase(it->second.Image.cacheKey());
      it = FCache.erase(it);
    } else {
      ++it;
    }
  }
}

void TGestionCacheImages::GetTexteRemplacement(const QImage& AImage, std::string& ATexte) {
  ATexte.clear();
  const auto cle = FCles.find(AImage.cacheKey());
  if (cle == FCles.end()) return;
  const auto texte = FTextes.find(cle->second);
  if (texte != FTextes.end()) ATexte = texte->second;
}

void TGestionCacheImages::AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANom,
                                                   TClasseGraphique AClasse) {
  FTextes[Cle(ANom, AClasse)] = ATexte;
}

void TGestionCacheImages::Vider() {
  FCles.clear();
  FCache.clear();
}

QImage GetImageDuCache(const std::string& ANom, TClasseGraphique AClasse, bool ACopie) {
  TRef<IGestionCacheImages> cache = GetGestionCacheImages();
  if (!cache) throw std::logic_error("GetImageDuCache : aucun cache d'images n'est enregistré (" + ANom + ")");
  return cache->GetImage(AClasse, ANom, ACopie);
}

}  // namespace korvo
