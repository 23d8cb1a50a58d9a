// TKvMarges, TKvCustomLabel and TKvLabel: a label with inner margins (top, left, bottom, right, 0 by default) that
// draws its text only inside them; a change of a margin repaints it. Not sized to its text. Main thread only.
#pragma once

#include <QtWidgets/QLabel>

#include "ServeurGraphique/Ecrans/ReglesControlesEcrans.h"

namespace korvo {

class TKvMarges {
 public:
  explicit TKvMarges(QWidget* AOwner) : FOwner(AOwner) {}
  // 0 Top, 1 Left, 2 Bottom, 3 Right.
  int Get(int ANumero) const;
  void Set(int ANumero, int AValeur);
  int Top() const { return FValeurs.Top; }
  int Left() const { return FValeurs.Left; }
  int Bottom() const { return FValeurs.Bottom; }
  int Right() const { return FValeurs.Right; }
  void SetTop(int AValeur) { Set(0, AValeur); }
  void SetLeft(int AValeur) { Set(1, AValeur); }
  void SetBottom(int AValeur) { Set(2, AValeur); }
  void SetRight(int AValeur) { Set(3, AValeur); }
  const TValeursMarges& Valeurs() const { return FValeurs; }

 private:
  QWidget* FOwner;
  TValeursMarges FValeurs;
};

class TKvCustomLabel : public QLabel {
 public:
  explicit TKvCustomLabel(QWidget* AOwner = nullptr);
  TKvMarges& Marges() { return FMarges; }
  // The rectangle the text is drawn in (empty when the margins leave nothing).
  QRect RectangleTexte() const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;

 private:
  TKvMarges FMarges;
};

class TKvLabel : public TKvCustomLabel {
 public:
  using TKvCustomLabel::TKvCustomLabel;
};

}  // namespace korvo
