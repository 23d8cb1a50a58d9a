#include "Librairies/DialoguesKorvo/KvMrFiche.h"

#include <QtGui/QImage>

#include "Librairies/DialoguesKorvo/RessourcesGraphiques.h"

namespace korvo {
namespace {
constexpr int kTailleImageMrFiche = 18;
constexpr int kImageMrFiche = 3;
}  // namespace

TKvCustomMrFiche::TKvCustomMrFiche(QWidget* AOwner, const QString& ACaption, const TKvCustomFrameClass& AClassOfCadre,
                                   TKvbsSkinData* ASkinData)
    : TKvMessagesInformations(AOwner, ACaption, AClassOfCadre, ASkinData) {
  Preparer();
  PreparerInformation();
}

void TKvCustomMrFiche::AppliquerApparence() {
  TKvMessagesInformations::AppliquerApparence();
  PanelTitre()->SetCouleur(kCouleurBandeMrFiche);
  SetEnFileAttente(false);
}

void TKvCustomMrFiche::ChargerIcone() {
  const QImage bande = ChargerGraphicRessource(TClasseGraphique::Bitmap, "MonsieurFiche");
  const int x = kImageMrFiche * kTailleImageMrFiche;
  if (bande.width() < x + kTailleImageMrFiche || bande.height() < kTailleImageMrFiche)
    PoserIcone(QImage());
  else
    PoserIcone(bande.copy(x, 0, kTailleImageMrFiche, kTailleImageMrFiche));
}

TKvMrFiche::TKvMrFiche(QWidget* AOwner, const QString& ACaption, const TKvCustomFrameClass& AClassOfCadre,
                       TKvbsSkinData* ASkinData)
    : TKvCustomMrFiche(AOwner, ACaption, AClassOfCadre, ASkinData) {}

}  // namespace korvo
