// TRequetesVisuGroupe: the display texts of groups ("[LV2 Allemand]"); it holds the resource table (set once, not
// owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planning/requetes/ParametresAffichage.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiRessource;

// Main thread only, as the base that owns it.
class TRequetesVisuGroupe : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuGroupe, TRequetesVisu)
 public:
  explicit TRequetesVisuGroupe(TXiRessource* AXiRessource) : XiRessource(AXiRessource) {}

  // The code (PAI_Code) and the name (PAI_Nom) joined by the separator, between "[" and "]" unless
  // PAI_SansChevrons; nothing shown: the Nom, or nothing under PAI_SansValeurParDefaut; empty for a missing group.
  std::string LibelleRessource(uint32_t AGroupe, TypeParametresAffichage AParametres,
                               std::string_view ASeparateur) const;

  // The existing resources in the order of genre, code and name (bit 1 of the mask) or else genre, name and code.
  std::vector<uint32_t> TrierGroupes(const std::vector<uint32_t>& AGroupes, uint32_t AMasque) const;

  TXiRessource* const XiRessource;
};

}  // namespace korvo
