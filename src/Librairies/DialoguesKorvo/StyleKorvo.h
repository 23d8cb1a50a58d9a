// TStyleKorvo: the style of the skinned interface over Qt's own: push buttons, frames and group boxes drawn in the
// colour set of the skin data their widget finds (its own or its ancestors'); Qt's drawing where there is none.
// Main thread only.
#pragma once

#include <QtWidgets/QProxyStyle>

namespace korvo {

class TStyleKorvo : public QProxyStyle {
 public:
  // Over the "Fusion" style (the same on every machine).
  TStyleKorvo();
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                     const QWidget* AWidget) const override;
};

}  // namespace korvo
