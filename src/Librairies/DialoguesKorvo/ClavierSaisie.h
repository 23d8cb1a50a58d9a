// Key presses as the edits read them. Main thread only.
#pragma once

class QEvent;
class QKeyEvent;

namespace korvo {

// The Tab or Shift+Tab press an edit handles itself instead of Qt moving the focus; nullptr for any other event.
QKeyEvent* TabulationPressee(QEvent* AEvent);
// A press that types one printable character (no Control, Alt or Meta).
bool TapeUnCaractere(const QKeyEvent& AEvent);

}  // namespace korvo
