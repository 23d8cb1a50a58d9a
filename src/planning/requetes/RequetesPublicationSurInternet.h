// TRequetesPublicationSurInternet: the query object of the web publication tree; it holds the references below (set
// once, not owned).
#pragma once

#include "serialisation/HttpChaine.h"
#include "tables/BaseXi.h"

namespace korvo {

class TParametresConfiguration;
class TParametresSite;
class TXiPublicationSurInternet;

// Main thread only, as the base that owns it.
class TRequetesPublicationSurInternet : public TRequetesXi {
  KORVO_CLASSE(TRequetesPublicationSurInternet, TRequetesXi)
 public:
  TRequetesPublicationSurInternet(TXiPublicationSurInternet* AXiPublicationSurInternet,
                                  TParametresConfiguration* AParametresConfiguration, TParametresSite* AParametresSite)
      : XiPublicationSurInternet(AXiPublicationSurInternet),
        ParametresConfiguration(AParametresConfiguration),
        ParametresSite(AParametresSite) {}

  // Sets AOnglets to the tabs the web client withholds (students, absence entry and statement, absences); answers
  // false.
  bool OngletsMasques(TypeHttpOngletsInternet& AOnglets) const;

  TXiPublicationSurInternet* const XiPublicationSurInternet;
  TParametresConfiguration* const ParametresConfiguration;
  TParametresSite* const ParametresSite;
};

}  // namespace korvo
