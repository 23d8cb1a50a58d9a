// TRequetesMessage: the query object of messages: external files, SMS and letter templates, sent letters; it holds
// the references below (set once, not owned).
#pragma once

#include "tables/BaseXi.h"

namespace korvo {

class TXiFichierExterne;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiSMSType;

// Main thread only, as the base that owns it.
class TRequetesMessage : public TRequetesXi {
  KORVO_CLASSE(TRequetesMessage, TRequetesXi)
 public:
  TRequetesMessage(TXiFichierExterne* AXiFichierExterne, TXiSMSType* AXiSMSType, TXiLettreEnvoyee* AXiLettreEnvoyee,
                   TXiLettreType* AXiLettreType)
      : XiFichierExterne(AXiFichierExterne),
        XiSMSType(AXiSMSType),
        XiLettreEnvoyee(AXiLettreEnvoyee),
        XiLettreType(AXiLettreType) {}

  TXiFichierExterne* const XiFichierExterne;
  TXiSMSType* const XiSMSType;
  TXiLettreEnvoyee* const XiLettreEnvoyee;
  TXiLettreType* const XiLettreType;
};

}  // namespace korvo
