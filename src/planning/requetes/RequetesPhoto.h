// TRequetesPhoto: the query object of students' photos; it holds the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiEleve;
class TXiFichierExterne;

// Main thread only, as the base that owns it.
class TRequetesPhoto : public TRequetesXi {
  KORVO_CLASSE(TRequetesPhoto, TRequetesXi)
 public:
  TRequetesPhoto(TXiFichierExterne* AXiFichierExterne, TXiEleve* AXiEleve)
      : XiFichierExterne(AXiFichierExterne), XiEleve(AXiEleve) {}

  TXiFichierExterne* const XiFichierExterne;
  TXiEleve* const XiEleve;
};

}  // namespace korvo
