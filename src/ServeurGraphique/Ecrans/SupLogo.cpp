#include "ServeurGraphique/Ecrans/SupLogo.h"

#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ServeurGraphique/Ecrans/ReglesAPropos.h"

namespace korvo {

TGestionLogo::~TGestionLogo() = default;

uint8_t TGestionLogo::EditionCourante() {
  TRef<IInformationApplication> infos = GetInformationApplication();
  return static_cast<uint8_t>((infos ? infos->GetGenreApplication() : GenreApplicationServeur) & 0x7F);
}

const QImage& TGestionLogo::Charger(const std::string& ANom) {
  FGraphic =
      std::make_unique<QImage>(ANom.empty() ? QImage() : ChargerGraphicRessource(TClasseGraphique::JpegImage, ANom));
  return *FGraphic;
}

const QImage& TGestionLogo::GetGraphic() { return GetGraphic(EditionCourante()); }
const QImage& TGestionLogo::GetGraphicAPropos() { return GetGraphicAPropos(EditionCourante()); }
const QImage& TGestionLogo::GetGraphic(uint8_t AEdition) { return Charger(NomLogoAccueil(AEdition)); }
const QImage& TGestionLogo::GetGraphicAPropos(uint8_t AEdition) { return Charger(NomLogoAPropos(AEdition)); }

}  // namespace korvo
