// IGestionExportCSVMultiListes: set by a screen that shows several skinned lists, so that copying any of them
// yields the text of all. The list calls only TexteListes. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IGestionExportCSVMultiListes : public virtual IInterface {
  KORVO_INTERFACE(IGestionExportCSVMultiListes, "{6502C2A8-4874-4A8D-874F-3A814E5F0218}")
 public:
  // The text of the lists, fields separated by ASeparateur, lines ended by CR LF.
  virtual std::string TexteListes(char ASeparateur) = 0;

 protected:
  ~IGestionExportCSVMultiListes() = default;
};

}  // namespace korvo
