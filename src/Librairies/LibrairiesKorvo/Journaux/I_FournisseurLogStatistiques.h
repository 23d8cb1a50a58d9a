// IFournisseurLogStatistiques: a component that writes a daily log file the statistics collection takes the day
// after. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IFournisseurLogStatistiques : public virtual IInterface {
  KORVO_INTERFACE(IFournisseurLogStatistiques, "{76411F22-03DC-4CE1-8D39-2141019E10C4}")
 public:
  // The full path of yesterday's file.
  virtual std::string GetFichierLogHier() = 0;
  // The name of the sub-folder the log is collected under.
  virtual std::string GetNomRepertoire() = 0;

 protected:
  ~IFournisseurLogStatistiques() = default;
};

}  // namespace korvo
