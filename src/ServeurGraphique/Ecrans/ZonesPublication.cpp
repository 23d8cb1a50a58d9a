#include "ServeurGraphique/Ecrans/ZonesPublication.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace korvo {

void TZonesPublication::Ajouter(QWidget* AControle, int AZone) {
  FPlaces.push_back({AControle, AZone, AControle->y() - FHauts[static_cast<size_t>(AZone)]});
}

int TZonesPublication::Empiler(bool AUneCarte, bool APlusieursCartes) const {
  const bool visibles[2] = {AUneCarte, APlusieursCartes};
  std::array<int, 3> hauts{};
  int y = FHauts[0];
  for (size_t zone = 0; zone < 2; ++zone) {
    hauts[zone] = y;
    if (visibles[zone]) y += FHauteurs[zone];
  }
  hauts[2] = y;
  for (const TPlace& p : FPlaces) p.Controle->move(p.Controle->x(), hauts[static_cast<size_t>(p.Zone)] + p.Dy);
  return hauts[2] + FHauteurs[2];
}

void TZonesPublication::Borner(QWidget* AControle, int ALimite, const QWidget* AFrame) {
  AControle->resize(std::max(40, std::min(ALimite, AFrame->width() - AControle->x() - 8)), AControle->height());
}

}  // namespace korvo
