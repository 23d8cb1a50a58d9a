// TRequetesVisuMatiere: the display texts of subjects (code, name and long name under the display flags, with the
// subject's colour); it holds the subject table (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "planning/requetes/ParametresAffichage.h"
#include "tables/BaseXi.h"

namespace korvo {

class TXiMatiere;

// Main thread only, as the base that owns it.
class TRequetesVisuMatiere : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuMatiere, TRequetesVisu)
 public:
  explicit TRequetesVisuMatiere(TXiMatiere* AXiMatiere) : XiMatiere(AXiMatiere) {}

  // The code (PAI_Code, even empty), then the name (PAI_Nom) and the long name (PAI_LibelleLong), each when it is
  // not empty, joined by the separator. Nothing shown: the Libelle, or nothing under PAI_SansValeurParDefaut.
  // ACouleur is the subject's colour, white (FFFFFF) for a missing subject, whose text is empty.
  std::string LibelleMatiere(uint32_t AMatiere, TypeParametresAffichage AParametres, std::string_view ASeparateur,
                             TColor& ACouleur) const;
  std::string LibelleMatiereSansCouleur(uint32_t AMatiere, TypeParametresAffichage AParametres,
                                        std::string_view ASeparateur) const;

  TXiMatiere* const XiMatiere;
};

}  // namespace korvo
