#include "Librairies/ComposantsTransitoires/CanvasExportCSV.h"

namespace korvo {

void TCanvasExportCSV::AjouterTexte(const std::string& ATexte) {
  if (!FTextes.empty()) FTextes += ' ';
  FTextes += ATexte;
}

void TCanvasExportCSV::TextOut(int, int, const QString& ATexte) { AjouterTexte(ATexte.toStdString()); }
void TCanvasExportCSV::TextRect(const QRect&, int, int, const QString& ATexte) { AjouterTexte(ATexte.toStdString()); }
void TCanvasExportCSV::TextRect(const QRect&, const QString& ATexte, int) { AjouterTexte(ATexte.toStdString()); }
void TCanvasExportCSV::TexteTransparent(const QRect&, const QString& ATexte, int) {
  AjouterTexte(ATexte.toStdString());
}

void TCanvasExportCSV::Draw(int, int, const QImage& AImage) {
  FGraphic = AImage;
  FAvecGraphic = true;
}

void TCanvasExportCSV::Draw(int, int, const QImage& AImage, double) {
  FGraphic = AImage;
  FAvecGraphic = true;
}

}  // namespace korvo
