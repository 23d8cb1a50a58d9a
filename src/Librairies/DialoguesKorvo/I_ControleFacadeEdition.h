// IControleFacadeEdition: a drawn control that gives the rectangle an in-place entry covers, by kind of entry
// (0 text, 2 time and integer). Answered by dynamic_cast, not counted. Main thread only.
#pragma once

#include <QtCore/QRect>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IControleFacadeEdition {
  KORVO_INTERFACE(IControleFacadeEdition, "{745CF28C-9DBF-4016-879B-65DCF91BF3B9}")
 public:
  // In the control's own coordinates.
  virtual QRect RectangleSaisie(int ATypeSaisie) = 0;

 protected:
  ~IControleFacadeEdition() = default;
};

}  // namespace korvo
