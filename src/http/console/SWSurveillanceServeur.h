// The port "-PortSurveillanceServeur" of the administration endpoint: a surveillance document (filled by a provider
// that nothing registers in this program, hence an empty ROOT) and the report of a verification of the loaded base.
// Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWSurveillanceServeur, AucuneErreur, "AUCUNE ERREUR !!!!");
KORVO_RS(SWSurveillanceServeur, ExceptionFormat, "EXCEPTION = %s");

class TNoeudXml;

// The surveillance provider: fills the document's ROOT element. Nothing registers one in this program.
class IFournisseurSurveillanceServeur : public virtual IInterface {
  KORVO_INTERFACE(IFournisseurSurveillanceServeur, "{E9586EF9-4EA6-4EDA-9EFF-C394016AFF3F}")
 public:
  virtual void RemplirSurveillance(TNoeudXml& racine) = 0;

 protected:
  ~IFournisseurSurveillanceServeur() = default;
};

// The verification options of the report.
inline constexpr uint8_t kOptionsVerificationRapport = 12;

class ISWSurveillanceServeur : public virtual IInterface {
  KORVO_INTERFACE(ISWSurveillanceServeur, "{FF60D127-BD19-096E-E7EA-131C315151B9}")
 public:
  virtual std::string GetInformations() = 0;
  virtual std::string GetRapportVerificateurBase() = 0;

 protected:
  ~ISWSurveillanceServeur() = default;
};
KORVO_INVOCABLE(ISWSurveillanceServeur, (GetInformations), (GetRapportVerificateurBase));

class TSWAdminSurveillance : public TObjetInterfacable, public virtual ISWSurveillanceServeur {
  KORVO_CLASSE(TSWAdminSurveillance, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWSurveillanceServeur)
 public:
  TSWAdminSurveillance() : TObjetInterfacable(true) {}
  // <?xml version="1.0" encoding="UTF-8"?><ROOT/> with the provider's data, or an EXCEPTION element.
  std::string GetInformations() override;
  // Empty without a loaded base; the findings' text, "AUCUNE ERREUR !!!!", or "EXCEPTION = <message>". Never raises.
  std::string GetRapportVerificateurBase() override;
};

}  // namespace korvo
