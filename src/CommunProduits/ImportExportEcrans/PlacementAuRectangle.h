// PlacerAuRectangle: a dialog opened from a button goes to the rectangle's top left, moved up or left as needed to
// stay inside the monitor that holds the rectangle. Main thread only.
#pragma once

class QRect;
class QWidget;

namespace korvo {

void PlacerAuRectangle(QWidget& AFiche, const QRect& ARectangle);

}  // namespace korvo
