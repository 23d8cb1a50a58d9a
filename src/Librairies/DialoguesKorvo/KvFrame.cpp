#include "Librairies/DialoguesKorvo/KvFrame.h"

namespace korvo {

TKvCustomFrame::TKvCustomFrame(QWidget* AOwner) : QWidget(AOwner) { resize(320, 240); }

void TKvCustomFrame::Construire() {
  if (!ConstruireFiche()) resize(320, 240);
  Loaded();
  ApresConstruction();
}

}  // namespace korvo
