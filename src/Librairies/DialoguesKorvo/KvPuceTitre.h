// TKvCustomPuceTitre: a section title of the settings screens: a bullet picture, the caption and a horizontal line
// from the caption to the control's edge (mirrored right to left), drawn off screen then copied; its height follows
// the content unless VertAutoSize is off. Main thread only.
#pragma once

#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "Librairies/DialoguesKorvo/ReglesPuceTitre.h"

namespace korvo {

class TKvCustomPuceTitre : public QWidget {
 public:
  // Line grey $B3B3B3, 1 pixel; Arial 8 black, not the parent's.
  explicit TKvCustomPuceTitre(QWidget* AOwner = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  QColor CouleurTrait() const { return FCouleurTrait; }
  void SetCouleurTrait(const QColor& ACouleur);
  int LargeurTrait() const { return FLargeurTrait; }
  void SetLargeurTrait(int ALargeur);
  bool VertAutoSize() const { return FVertAutoSize; }
  void SetVertAutoSize(bool AValeur);
  // The picture's parent background shows through (no fill).
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  QColor Couleur() const { return FCouleur; }
  void SetCouleur(const QColor& ACouleur);
  const QImage& Picture() const { return FPicture; }
  // A copy of the picture; repaints.
  virtual void SetPicture(const QImage& AImage);

  virtual int LargeurPuce() { return FPicture.width(); }
  virtual int HauteurPuce() { return FPicture.height(); }
  virtual QImage GraphicPuce() { return FPicture; }

  // The layout at the current size and font.
  TGeometriePuceTitre Geometrie();
  // The control as drawn (its off-screen picture).
  QImage Dessiner();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void AjusterHauteur();

  QImage FPicture;

 private:
  QString FCaption;
  QColor FCouleurTrait{0xB3, 0xB3, 0xB3};
  QColor FCouleur;
  int FLargeurTrait = 1;
  bool FVertAutoSize = true;
  bool FTransparent = false;
};

}  // namespace korvo
