// TKvEditHeure: a masked hours-and-minutes field, "hh:nn" with the separator as a literal and blanks shown as
// spaces (Qt's input mask "09:99; ", the equivalent of one optional and one required hour digit and two minute
// digits). Digits overwrite in place through ToucheHeure: hours above 23 typed at the start become 23, any other
// hour or minute out of range is refused with a beep. The base of the time in-place entry. Main thread only.
#pragma once

#include <QtWidgets/QLineEdit>

namespace korvo {

class TKvEditHeure : public QLineEdit {
 public:
  explicit TKvEditHeure(QWidget* AOwner = nullptr);

  QChar Separateur() const { return FSeparateur; }
  // Stores it and sets the mask with it.
  void SetSeparateur(QChar ASeparateur);
  // The time of day of AHeure, hh separator nn.
  void SetHeure(double AHeure);
  // (hours x 60 + minutes) / 1440 from the text, blanks as zeros; the text is rewritten from that value.
  double GetHeure();
  // Always five characters, blanks as spaces.
  QString TexteMasque() const { return displayText(); }

 protected:
  bool event(QEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

 private:
  QChar FSeparateur;
};

}  // namespace korvo
