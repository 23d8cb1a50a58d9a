// TRenduCours: the common base of the rendering options of a course cell; TypeRenduInfoCours: one content item of
// a cell, shown or not, with the font style it is drawn in. Values, main thread only as the options that hold them.
#pragma once

#include "planning/impression/ImpressionOptions.h"

namespace korvo {

struct TypeRenduInfoCours {
  bool Actif = false;
  // Bits of TStyleFonte; never saved.
  TStylesFonte Style = 0;

  void Activer(bool AActif) { Actif = AActif; }
  void SetStyle(TStylesFonte AStyle) { Style = AStyle; }
  friend bool operator==(const TypeRenduInfoCours&, const TypeRenduInfoCours&) = default;
};

class TRenduCours {
 public:
  TRenduCours() = default;
  virtual ~TRenduCours() = default;
  TRenduCours(const TRenduCours&) = delete;
  TRenduCours& operator=(const TRenduCours&) = delete;
};

}  // namespace korvo
