// TRequetesPhoto: the query object of students' photos; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>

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

  // "<students' folder>\<student's identifier>.jpg", relative to the external-file folders (the identifier, not the
  // article number, so that the path survives a new reading of the base); empty for a missing student.
  std::string CheminPhotoEleve(uint32_t AEleve) const;
  // Whether the student exists and has a photo.
  bool EleveAPhoto(uint32_t AEleve) const;

  TXiFichierExterne* const XiFichierExterne;
  TXiEleve* const XiEleve;
};

}  // namespace korvo
