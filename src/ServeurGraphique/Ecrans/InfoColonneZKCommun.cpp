#include "ServeurGraphique/Ecrans/InfoColonneZKCommun.h"

#include "Librairies/ComposantsTransitoires/CanvasListe.h"
#include "Librairies/ComposantsTransitoires/ListeDeGrille.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/ComposantsTransitoires/VeskStringList.h"
#include "Librairies/DialoguesKorvo/KvbsSkinData.h"
#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {

namespace {

constexpr int kMargeTexte = 3;

void Texte(TVeskStringList* AGrille, const QRect& ARect, const std::string& ATexte, TListVeskDrawState AState,
           bool AFondClair, int AFormat, const TColor* ACouleur) {
  if (!AGrille) return;
  TCanvasListe& cv = AGrille->GetCanvas();
  if (AFondClair && !AState.Contient(TListVeskDrawStateItem::gdSelected)) {
    cv.BrosseVide = false;
    cv.CouleurBrosse = GetCouleurLegereListe(AGrille);
    cv.FillRect(ARect);
  }
  if (ACouleur) cv.CouleurPolice = *ACouleur;
  cv.TexteTransparent(ARect.adjusted(kMargeTexte, 0, 0, 0), QString::fromStdString(ATexte), AFormat);
}

}  // namespace

QImage ImageSkinGrille(const TVeskStringList* AGrille, const std::string& ANom) {
  if (TKvSkinListe* liste = TKvSkinListe::GetSkinListeDeGrille(AGrille))
    if (TKvbsSkinData* skin = liste->GetKvSkinData())
      if (const QImage* image = skin->GetImagePng(ANom)) return ImageAvecTransparence(*image);
  // A missing resource loads as the 2 x 2 placeholder.
  const auto trouvee = [](const QImage& AImage) { return !AImage.isNull() && AImage.size() != QSize(2, 2); };
  if (QImage png = ChargerGraphicRessource(TClasseGraphique::PngImage, ANom); trouvee(png))
    return ImageAvecTransparence(png);
  if (QImage bitmap = ChargerGraphicRessource(TClasseGraphique::Bitmap, ANom); trouvee(bitmap))
    return ImageAvecTransparence(bitmap);
  return {};
}

void DessinerTexteCellule(TVeskStringList* AGrille, const QRect& ARect, const std::string& ATexte,
                          TListVeskDrawState AState, bool AFondClair, int AFormat) {
  Texte(AGrille, ARect, ATexte, AState, AFondClair, AFormat, nullptr);
}

void DessinerTexteCelluleCouleur(TVeskStringList* AGrille, const QRect& ARect, const std::string& ATexte,
                                 TListVeskDrawState AState, bool AFondClair, int AFormat, bool AAvecCouleur,
                                 TColor ACouleur) {
  Texte(AGrille, ARect, ATexte, AState, AFondClair, AFormat, AAvecCouleur ? &ACouleur : nullptr);
}

void DessinerCocheCellule(TVeskStringList* AGrille, const QRect& ARect, bool ACoche) {
  if (!AGrille) return;
  TCanvasListe& cv = AGrille->GetCanvas();
  cv.FillRect(ARect);
  if (!ACoche) return;
  const QImage image = ImageSkinGrille(AGrille, ImageCocheVerte);
  if (!image.isNull()) cv.Draw(ARect.left() + (ARect.width() - image.width()) / 2, ARect.top(), image);
}

void DessinerMarqueDeploiement(TVeskStringList* AGrille, QRect& ARect, bool AAfficher, bool ADeploye) {
  if (!AGrille) return;
  TCanvasListe& cv = AGrille->GetCanvas();
  cv.FillRect(ARect);
  if (!AAfficher) return;
  const QImage image = ImageSkinGrille(AGrille, ADeploye ? ImageDeploye : ImageReplie);
  if (image.isNull()) return;
  cv.Draw(ARect.left() + 3, ARect.top() + (ARect.height() - image.height()) / 2, image);
  ARect.setLeft(ARect.left() + image.width() + 5);
}

}  // namespace korvo
