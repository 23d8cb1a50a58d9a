#include "Librairies/DialoguesKorvo/KvBSWidgetSkinnable.h"

namespace korvo {

const QImage* ImageSkin(const TKvbsSkinData* ASkinData, const std::string& ANom) {
  if (!ASkinData) return nullptr;
  for (const auto& [nom, image] : ASkinData->ImagesSkin())
    if (nom == ANom && !image.isNull()) return &image;
  return nullptr;
}

const QImage* ImageSkinPourNom(const TKvbsSkinData* ASkinData, const std::string& ANom) {
  if (ANom.empty()) return nullptr;
  if (ANom == "button") return ImageSkin(ASkinData, "BoutonNormal");
  if (ANom == "gauge") return ImageSkin(ASkinData, "JaugeBarre");
  if (ANom == "scrollbar") return ImageSkin(ASkinData, "DefilementFond");
  if (ANom == "panel") return ImageSkin(ASkinData, "ZonePage");
  return ImageSkin(ASkinData, ANom);
}

}  // namespace korvo
