// TKvLabelVerrMaj: the warning placed beside password fields, an icon and "La touche Verr. Maj. est active",
// visible only while Caps Lock is on (and its key not held down); a 500 ms timer of the loop looks at the Caps Lock
// source again. Without a source it stays hidden. Main thread only.
#pragma once

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class ISourceVerrMaj;

KORVO_RS(KvLabelVerrMaj, TexteAvertissement, "La touche Verr. Maj. est active");

class TKvLabelVerrMaj : public QWidget {
 public:
  // ASource nil: the installed source (SourceVerrMajInstallee) at each look.
  explicit TKvLabelVerrMaj(QWidget* AOwner = nullptr, ISourceVerrMaj* ASource = nullptr);

  // Shown or hidden from the source's state now.
  void MettreAJourVisibilite();
  // Whether the label is meant to be shown (also without a parent, where it is not shown as a window).
  bool Active() const { return FActive; }
  const QImage& Icone() const { return FIcone; }
  const QTimer& Minuterie() const { return FMinuterie; }
  // The height of the larger of the icon and the text line, the width of icon + text + 2.
  void Dimensionner();
  QRect RectangleIcone() const;
  QRect RectangleTexte() const;

 protected:
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  int HauteurTexte() const;
  int LargeurTexte() const;

  ISourceVerrMaj* FSource;
  QImage FIcone;
  QTimer FMinuterie;
  bool FActive = false;
};

}  // namespace korvo
