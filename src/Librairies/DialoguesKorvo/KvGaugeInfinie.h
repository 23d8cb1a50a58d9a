// TKvGaugeInfinie: the infinite gauge, a small rounded strip in which a group of NbImage squares (or copies of the
// picture) slides one pixel per 10 ms from left to right and re-enters from the left. Qt paints widgets on the main
// thread only, so the frame is not drawn by a thread of its own: it follows a monotonic clock, is painted by a 10 ms
// timer of the loop and, while the main thread is busy, by PeindreSiOccupe (called by the wait window's steps). An
// operation that never steps leaves the gauge still until the loop runs again. With StartAuto the animation starts
// and stops with the gauge's own visibility (setVisible), not its window's. Main thread only.
#pragma once

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <cstdint>
#include <functional>

#include "Librairies/DialoguesKorvo/KvArrondi.h"
#include "Librairies/DialoguesKorvo/RegionKorvo.h"
#include "Librairies/LibrairiesKorvo/ConversionChaine.h"

namespace korvo {

// The milliseconds of a monotonic clock.
using THorlogeGauge = std::function<int64_t()>;

class TKvGaugeInfinie : public QWidget {
 public:
  // The picture "ImageJaugeInfinie" (the control's height follows it), stopped.
  explicit TKvGaugeInfinie(QWidget* AOwner = nullptr);
  ~TKvGaugeInfinie() override;

  bool StartAuto() const { return FStartAuto; }
  void SetStartAuto(bool AValeur) { FStartAuto = AValeur; }
  TColor CouleurFond() const { return FCouleurFond; }
  void SetCouleurFond(TColor AValeur) { FCouleurFond = AValeur; }
  int NbImage() const { return FNbImage; }
  void SetNbImage(int AValeur);
  TColor Couleur() const { return FCouleur; }
  // With ChangeCouleurPicture, the picture's dominant colour becomes this one.
  void SetCouleur(TColor AValeur);
  bool ChangeCouleurPicture() const { return FChangeCouleurPicture; }
  void SetChangeCouleurPicture(bool AValeur);
  TColor CouleurTransparente() const { return FCouleurTransparente; }
  void SetCouleurTransparente(TColor AValeur) { FCouleurTransparente = AValeur; }
  const QImage& Picture() const { return FPicture; }
  // An empty picture gives the squares in Couleur; otherwise the height becomes the picture's + 4.
  void SetPicture(const QImage& APicture);
  const QImage& Bande() const { return FBande; }

  bool Anime() const { return FAnime; }
  // x of the group's left edge in the drawing area, brought to the clock's time when running.
  int Position();
  int HauteurCarre() const { return FHauteurCarre; }
  int LargeurCarre() const { return FLargeurCarre; }
  // Paints the frame at once when running and 30 ms passed since the last one; no event is processed.
  void PeindreSiOccupe();

  void setVisible(bool AVisible) override;

  // The clock of every gauge (tests); an empty one puts the steady clock back. Answers the previous one.
  static THorlogeGauge DefinirHorloge(THorlogeGauge AHorloge);
  static int64_t Maintenant();

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void Demarrer();
  void Arreter();
  void Avancer();
  int PositionDepart() const { return 2 - FNbImage * (FLargeurCarre + 2); }
  void ReconstruireBande();
  void Recolorer();
  void DessinerTrame(QPainter& APainter);

  TKvCustomArrondi FArrondi;
  TRegionKorvo FRegion;
  QTimer FMinuterie;
  bool FStartAuto = false;
  bool FAnime = false;
  TColor FCouleur = 0x0000FF;
  TColor FCouleurFond = 0xFFFFFF;
  TColor FCouleurTransparente = 0xFF00FF;
  int FNbImage = 3;
  bool FChangeCouleurPicture = false;
  QImage FPicture;
  QImage FBande;
  int FPosition = 0;
  int FHauteurCarre = 0;
  int FLargeurCarre = 0;
  int64_t FDernierPas = 0;
  int64_t FDernierePeinture = 0;
};

}  // namespace korvo
