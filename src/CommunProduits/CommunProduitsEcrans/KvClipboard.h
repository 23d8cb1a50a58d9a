// TKvClipboard: images through the system clipboard of a windowed role (Qt's), and screen captures put on it. Without
// a windowed application (the headless server) there is no clipboard: no image, and every call answers false. Main
// thread only.
#pragma once

#include <QtCore/QRect>
#include <QtGui/QImage>

#include <cstdint>
#include <vector>

class QWidget;

namespace korvo {

class TKvClipboard {
 public:
  TKvClipboard() = delete;
  // The clipboard's image as PNG bytes; empty when it holds none.
  static std::vector<uint8_t> CreateGraphicFromClipboard();
  // False for a null image or on any failure.
  static bool CopyGraphicToClipboard(const QImage& AImage);
  // The screen area (all screens for a zero width or height) put on the clipboard, where the display server lets the
  // program grab it; the result of the copy.
  static bool CaptureEcran(const QRect& ARect);
  // The window rectangle of a form; false for nil or an empty rectangle.
  static bool CaptureEcranForm(QWidget* AForm);
};

}  // namespace korvo
