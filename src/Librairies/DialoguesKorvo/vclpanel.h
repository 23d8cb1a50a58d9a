// TVeskCustomPanel / TVeskPanel: a container panel with separately coloured inner and outer bevels, a band of
// BorderWidth between them, a fill colour for the disabled state, a caption, and events before and after every
// resize. Its children are laid out inside the bevels and the band (the widget's contents margins). Enabling or
// disabling it gives every direct child the panel's state. Main thread only.
#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

#include "Librairies/DialoguesKorvo/KvGraphicType.h"

namespace korvo {

class TVeskCustomPanel : public QWidget {
 public:
  // 185 × 41, outer bevel raised, no inner bevel, bevels 1 wide, no band; colours from the application's palette.
  explicit TVeskCustomPanel(QWidget* AParent = nullptr);

  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment AValeur);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut AValeur);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut AValeur);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int AValeur);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AValeur);
  // Single: a one-pixel window border outside the bevels.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  const QColor& BevelInnerLightColor() const { return FBevelInnerLightColor; }
  void SetBevelInnerLightColor(const QColor& AValeur) { Changer(FBevelInnerLightColor, AValeur); }
  const QColor& BevelInnerShadowColor() const { return FBevelInnerShadowColor; }
  void SetBevelInnerShadowColor(const QColor& AValeur) { Changer(FBevelInnerShadowColor, AValeur); }
  const QColor& BevelOuterLightColor() const { return FBevelOuterLightColor; }
  void SetBevelOuterLightColor(const QColor& AValeur) { Changer(FBevelOuterLightColor, AValeur); }
  const QColor& BevelOuterShadowColor() const { return FBevelOuterShadowColor; }
  void SetBevelOuterShadowColor(const QColor& AValeur) { Changer(FBevelOuterShadowColor, AValeur); }
  // An invalid colour (clNone) keeps the normal colour while disabled.
  const QColor& DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(const QColor& AValeur) { Changer(FDisabledColor, AValeur); }
  const QColor& Color() const { return FColor; }
  void SetColor(const QColor& AValeur) { Changer(FColor, AValeur); }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& AValeur);
  // Stored with the form; no effect.
  bool Locked() const { return FLocked; }
  void SetLocked(bool AValeur) { FLocked = AValeur; }
  // While loading, resizing fires neither resize event.
  void SetEnChargement(bool AValeur) { FEnChargement = AValeur; }
  // The rectangle left inside the bevels and the band, where the children go.
  QRect RectangleInterieur() const;

  std::function<void(QWidget* ASender)> OnPreResize;
  std::function<void(QWidget* ASender)> OnPostResize;

 protected:
  virtual void PreResize();
  virtual void PostResize();
  bool event(QEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  void Changer(QColor& AChamp, const QColor& AValeur);
  // The children's margins after a change of bevel or band.
  void Realigner();
  int Marge() const;

  Qt::Alignment FAlignment = Qt::AlignHCenter;
  TBevelCut FBevelInner = TBevelCut::bvNone;
  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = TBorderStyle::bsNone;
  QColor FBevelInnerLightColor, FBevelInnerShadowColor, FBevelOuterLightColor, FBevelOuterShadowColor;
  QColor FDisabledColor, FColor;
  QString FCaption;
  bool FLocked = false;
  bool FEnChargement = false;
};

class TVeskPanel : public TVeskCustomPanel {
 public:
  using TVeskCustomPanel::TVeskCustomPanel;
};

}  // namespace korvo
