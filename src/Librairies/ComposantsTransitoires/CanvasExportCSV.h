// TCanvasExportCSV: the recording canvas of the export of cell texts: the texts drawn into the current cell, joined
// by one space, and the last image drawn into it (not owned); every other drawing does nothing and measures answer
// 0. Main thread only.
#pragma once

#include <string>

#include "Librairies/ComposantsTransitoires/CanvasListe.h"

namespace korvo {

class TCanvasExportCSV : public TCanvasListe {
 public:
  TCanvasExportCSV() : TCanvasListe(nullptr) {}

  void ViderInfos() {
    FTextes.clear();
    if (FAvecGraphic) FGraphic = QImage();
    FAvecGraphic = false;
  }
  void AjouterTexte(const std::string& ATexte);
  const std::string& GetTexte() const { return FTextes; }
  // The texts, taken out (the canvas is left without them).
  std::string PrendreTexte() { return std::move(FTextes); }
  bool AvecGraphic() const { return FAvecGraphic; }
  const QImage& Graphic() const { return FGraphic; }

  void TextOut(int AX, int AY, const QString& ATexte) override;
  void TextRect(const QRect& ARect, int AX, int AY, const QString& ATexte) override;
  void TextRect(const QRect& ARect, const QString& ATexte, int AFormat) override;
  void TexteTransparent(const QRect& ARect, const QString& ATexte, int AFormat) override;
  void Draw(int AX, int AY, const QImage& AImage) override;
  void Draw(int AX, int AY, const QImage& AImage, double AOpacite) override;

 private:
  std::string FTextes;
  QImage FGraphic;
  bool FAvecGraphic = false;
};

}  // namespace korvo
