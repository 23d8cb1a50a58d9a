// TRequetesVisuSites: the display texts of sites (the joined names of a course's sites); it holds the references
// below (set once, not owned).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tables/BaseXi.h"

namespace korvo {

class TParametresTemps;
class TRequetesCours;
class TRequetesSites;
class TRequetesVisuParametresTemps;
class TXiRessource;
class TXiSite;
class TXiTrajetSite;

// Main thread only, as the base that owns it.
class TRequetesVisuSites : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuSites, TRequetesVisu)
 public:
  TRequetesVisuSites(TXiSite* AXiSite, TXiTrajetSite* AXiTrajetSite, TXiRessource* AXiRessource,
                     TRequetesSites* ARequetesSites, TRequetesCours* ARequetesCours,
                     TRequetesVisuParametresTemps* ARequetesVisuParametresTemps, TParametresTemps* AParametresTemps)
      : XiSite(AXiSite),
        XiTrajetSite(AXiTrajetSite),
        XiRessource(AXiRessource),
        RequetesSites(ARequetesSites),
        RequetesCours(ARequetesCours),
        RequetesVisuParametresTemps(ARequetesVisuParametresTemps),
        ParametresTemps(AParametresTemps) {}

  // The names of the sites in the order of the names, joined by ", " (a number given twice comes twice; numbers of
  // no site are dropped); empty when none is left.
  std::string NomsDeSites(std::span<const uint32_t> ASites) const;
  // The same with each site once.
  std::string ListeSites(std::span<const uint32_t> ASites) const;

  TXiSite* const XiSite;
  TXiTrajetSite* const XiTrajetSite;
  TXiRessource* const XiRessource;
  TRequetesSites* const RequetesSites;
  TRequetesCours* const RequetesCours;
  TRequetesVisuParametresTemps* const RequetesVisuParametresTemps;
  TParametresTemps* const ParametresTemps;

 private:
  std::string NomsTries(std::span<const uint32_t> ASites, bool ASansDoublons) const;
};

}  // namespace korvo
