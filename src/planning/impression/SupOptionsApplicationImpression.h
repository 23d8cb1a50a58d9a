// The print engine's debugging options "Options ZK Impression": "TraceCadre" (draw the print frames) and
// "ReinitialisationParametres" (the print settings reset at each opening of a print form), process-wide flags off by
// default, switched on only by the option set's override file "Options ZK Impression_POD.xml". Main thread only.
#pragma once

#include "Librairies/LibrairiesKorvo/Reglages/OptionsWrapper.h"

namespace korvo {

struct TypeOptionsImpressionZK {
  bool TraceCadre = false;
  bool ReinitialisationParametres = false;
};
// The flags the print engine reads.
TypeOptionsImpressionZK& OptionsImpressionZK();
// Whether a report draws its zones' outlines: its own debug trace, or "TraceCadre" for every report.
inline bool TracerCadresImpression(bool ADebugTrace) { return ADebugTrace || OptionsImpressionZK().TraceCadre; }

class TOptionsWrapperImpressionZK : public TOptionsWrapper {
  KORVO_CLASSE(TOptionsWrapperImpressionZK, TOptionsWrapper)
 public:
  TOptionsWrapperImpressionZK();
  void BindOptions(TypeModeLiaison AMode) override;
};

// A role's build, once the message stack and the journals exist (the override file's question needs the one, its
// changes and refusals the other): both flags off, then the override file applied, each change journalled. Answers
// the options it changed.
std::vector<std::string> InitialiserOptionsImpressionZK();

}  // namespace korvo
