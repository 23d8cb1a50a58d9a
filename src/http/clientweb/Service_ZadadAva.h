// IServiceZadadAva: the web client's data-entry service of a served planning base. The web front end, connected as
// an HTTP server process, sends one entry (an XML text whose "D" child holds the JSON header) with its attached
// files; the answer is a TResultatSaisieHttp holding the JSON report.
#pragma once

#include <string>

#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"
#include "serveur/DictionnaireFlux.h"

namespace korvo {

class IServiceZadadAva : public virtual IInterface {
  KORVO_INTERFACE(IServiceZadadAva, "{9D4B2E71-5A3C-4F86-B0E9-7C12D84A3F65}")
 public:
  [[nodiscard]] virtual TRef<IResultat> TraiterSaisiesNet(const std::string& AXMSaisies,
                                                          TDictionnaireFlux* ADictionnaireFlux) = 0;

 protected:
  ~IServiceZadadAva() = default;
};
KORVO_INVOCABLE(IServiceZadadAva, (TraiterSaisiesNet, AXMSaisies, ADictionnaireFlux));

}  // namespace korvo
