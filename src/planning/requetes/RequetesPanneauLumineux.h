// TRequetesPanneauLumineux: the query object of display panels; it holds the references below (set once, not owned).
#pragma once

#include <cstdint>
#include <string_view>

#include "tables/BaseXi.h"

namespace korvo {

class TRequetesAnnulationCours;
class TRequetesClasses;
class TXiAnnulationCours;
class TXiAuthentifiant;
class TXiCours;
class TXiInfoAfficheePanneauLumineux;
class TXiRelationCours;
class TXiRelationPanneauLumineuxRessource;

// Main thread only, as the base that owns it.
class TRequetesPanneauLumineux : public TRequetesXi {
  KORVO_CLASSE(TRequetesPanneauLumineux, TRequetesXi)
 public:
  TRequetesPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant, TRequetesAnnulationCours* ARequetesAnnulationCours,
                           TRequetesClasses* ARequetesClasses,
                           TXiInfoAfficheePanneauLumineux* AXiInfoAfficheePanneauLumineux,
                           TXiAnnulationCours* AXiAnnulationCours, TXiRelationCours* AXiRelationCours,
                           TXiCours* AXiCours, TXiRelationPanneauLumineuxRessource* AXiRelationPanneauLumineuxRessource)
      : XiAuthentifiant(AXiAuthentifiant),
        RequetesAnnulationCours(ARequetesAnnulationCours),
        RequetesClasses(ARequetesClasses),
        XiInfoAfficheePanneauLumineux(AXiInfoAfficheePanneauLumineux),
        XiAnnulationCours(AXiAnnulationCours),
        XiRelationCours(AXiRelationCours),
        XiCours(AXiCours),
        XiRelationPanneauLumineuxRessource(AXiRelationPanneauLumineuxRessource) {}

  // The display panel's GAut_Net credential; 0 when none.
  uint32_t AuthentifiantDePanneau(uint32_t APanneau) const;
  // The display panel of a GAut_Net login; 0 when none.
  uint32_t PanneauDeLogin(std::string_view ALogin) const;

  TXiAuthentifiant* const XiAuthentifiant;
  TRequetesAnnulationCours* const RequetesAnnulationCours;
  TRequetesClasses* const RequetesClasses;
  TXiInfoAfficheePanneauLumineux* const XiInfoAfficheePanneauLumineux;
  TXiAnnulationCours* const XiAnnulationCours;
  TXiRelationCours* const XiRelationCours;
  TXiCours* const XiCours;
  TXiRelationPanneauLumineuxRessource* const XiRelationPanneauLumineuxRessource;
};

}  // namespace korvo
