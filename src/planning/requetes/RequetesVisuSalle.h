// TRequetesVisuSalle: the display texts of rooms ("<B1>101", with the multiple room, the long name, the site); it
// holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planning/requetes/ParametresAffichage.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresSite;
class TRequetesSalles;
class TRequetesVisuRessources;
class TXiAuthentifiant;
class TXiRessource;
class TXiSite;

// Main thread only, as the base that owns it.
class TRequetesVisuSalle : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuSalle, TRequetesVisu)
 public:
  TRequetesVisuSalle(TXiRessource* AXiRessource, TXiSite* AXiSite, TXiAuthentifiant* AXiAuthentifiant,
                     TParametresSite* AParametresSite, TRequetesSalles* ARequetesSalles,
                     TRequetesVisuRessources* ARequetesVisuRessources)
      : XiRessource(AXiRessource),
        XiSite(AXiSite),
        XiAuthentifiant(AXiAuthentifiant),
        ParametresSite(AParametresSite),
        RequetesSalles(ARequetesSalles),
        RequetesVisuRessources(ARequetesVisuRessources) {}

  // Under PAI_GroupeSalle, M is the multiple room that holds the room (when one does). The code (PAI_Code, also
  // empty): "<M code>code" with M, else the code; the name (PAI_Nom): "<M name>name" with M (after " - " when text
  // came before), else joined by the separator; the long name (PAI_LibelleLong) and, when sites are managed, the
  // site's name (PAI_Site) joined by the separator. Nothing shown: the Nom, or nothing under
  // PAI_SansValeurParDefaut; empty for a missing room.
  std::string LibelleSalle(uint32_t ASalle, TypeParametresAffichage AParametres, std::string_view ASeparateur) const;

  // Existing rooms in the order of genre, code and name (bit 1 of the mask), else of the long name (bit 2), else by
  // site, name and code (bit 8), else of genre, name and code.
  std::vector<uint32_t> TrierSalles(const std::vector<uint32_t>& ASalles, uint32_t AMasque) const;

  TXiRessource* const XiRessource;
  TXiSite* const XiSite;
  TXiAuthentifiant* const XiAuthentifiant;
  TParametresSite* const ParametresSite;
  TRequetesSalles* const RequetesSalles;
  TRequetesVisuRessources* const RequetesVisuRessources;
};

}  // namespace korvo
