// TRequetesVisuMessage: the display query of letters and SMS; it holds the references below (set once, not owned) and
// has no text of its own yet.
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiCivilite;
class TXiEleve;
class TXiEntreprise;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiMaitreDeStage;
class TXiPersonnel;
class TXiResponsable;
class TXiRessource;
class TXiSMSType;

// Main thread only, as the base that owns it.
class TRequetesVisuMessage : public TRequetesVisu {
  KORVO_CLASSE(TRequetesVisuMessage, TRequetesVisu)
 public:
  TRequetesVisuMessage(TXiLettreType* AXiLettreType, TXiLettreEnvoyee* AXiLettreEnvoyee, TXiSMSType* AXiSMSType,
                       TXiRessource* AXiRessource, TXiEleve* AXiEleve, TXiResponsable* AXiResponsable,
                       TXiCivilite* AXiCivilite, TXiPersonnel* AXiPersonnel, TXiEntreprise* AXiEntreprise,
                       TXiMaitreDeStage* AXiMaitreDeStage)
      : XiLettreType(AXiLettreType),
        XiLettreEnvoyee(AXiLettreEnvoyee),
        XiSMSType(AXiSMSType),
        XiRessource(AXiRessource),
        XiEleve(AXiEleve),
        XiResponsable(AXiResponsable),
        XiCivilite(AXiCivilite),
        XiPersonnel(AXiPersonnel),
        XiEntreprise(AXiEntreprise),
        XiMaitreDeStage(AXiMaitreDeStage) {}

  TXiLettreType* const XiLettreType;
  TXiLettreEnvoyee* const XiLettreEnvoyee;
  TXiSMSType* const XiSMSType;
  TXiRessource* const XiRessource;
  TXiEleve* const XiEleve;
  TXiResponsable* const XiResponsable;
  TXiCivilite* const XiCivilite;
  TXiPersonnel* const XiPersonnel;
  TXiEntreprise* const XiEntreprise;
  TXiMaitreDeStage* const XiMaitreDeStage;
};

}  // namespace korvo
