// TFantome: the small frameless window that floats above everything near the mouse (a cell's text too long for it,
// a coloured marker while dragging): plain, framed or a bubble with a pointer at a bottom corner, shaped by its
// region; PositionnerFantome places it on the monitors' work areas (PlacementFantome). Main thread only.
#pragma once

#include <QtGui/QColor>
#include <QtGui/QRegion>
#include <QtWidgets/QWidget>
#include <memory>

#include "Librairies/DialoguesKorvo/PlacementFantome.h"

namespace korvo {

class TMesureurTexte;

class TFantome : public QWidget {
 public:
  explicit TFantome(QWidget* AOwner = nullptr);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  bool Encadre = false;
  bool AvecPointeur = false;
  bool Dessous = false;
  bool GranditVersLeHaut = false;
  bool ModeBulle() const { return FModeBulle; }
  void SetModeBulle(bool AValeur);
  bool PointeurADroite() const { return FPointeurADroite; }
  void SetPointeurADroite(bool AValeur);
  void SetCouleurs(const QColor& AFond, const QColor& ATexte);
  // The bubble's outline for a window of that size (in bubble mode).
  static QRegion RegionBulle(int ALargeur, int AHauteur, bool AAvecPointeur, bool APointeurADroite);
  // The size the painting gives the window for its text (steps 1 of both modes); the current size otherwise.
  QSize TailleVoulue() const;
  // Sizes the window to its text as the painting does (without painting).
  void Ajuster();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  QRect BornesTexte() const;

  QString FCaption;
  bool FModeBulle = false;
  bool FPointeurADroite = false;
  bool FRegionARefaire = true;
};

// The width of the widest line (lines separated by CR LF); 0 without measurer.
int LargeurTexteMultiligne(const TMesureurTexte* AMesureur, const QString& ATexte);
// Places the popup from APoint on the screens' work areas (bubble mode) or the desktop.
void PositionnerFantome(TFantome& AFantome, QPoint APoint, bool AAjuster);
// At APoint without adjustment: yellow with black text when APointTest lies in (0, 0, ALargeur, AHauteur), red with
// white text otherwise.
void AfficherFantomeCouleur(TFantome& AFantome, QPoint APoint, QPoint APointTest, int AHauteur, int ALargeur);
// Hides and frees the popup; the reference becomes nil. Nothing for nil.
void LibererFantome(std::unique_ptr<TFantome>& AFantome);

}  // namespace korvo
