// The port "-PortAntiVirus" of the administration endpoint: sets the antivirus server that scans uploaded files,
// accepted only when that server detects the test file. The component that keeps the settings
// (IGestionParametresSse) is registered by nothing in this program: the accepted settings are written to the
// administration journal with the session's login, and handed to that component when one is registered. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "http/ClientAnalyseIcap.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWAntiVirus, ServeurAccepte, "Serveur antivirus accepté : %s");
KORVO_RS(SWAntiVirus, AnalyseDesactivee, "Analyse antivirus désactivée (serveur %s)");
KORVO_RS(SWAntiVirus, ParSession, "%s, par %s");
KORVO_RS(SWAntiVirus, PortInvalide, "Port TCP du serveur antivirus invalide : %d");

// The keeper of the accepted settings.
class IGestionParametresSse : public virtual IInterface {
  KORVO_INTERFACE(IGestionParametresSse, "{CAA30B61-44A1-4EE0-AB19-A53BCE0B89BD}")
 public:
  virtual void DefinirParametresSse(const TypeParametresSse& parametres) = 0;

 protected:
  ~IGestionParametresSse() = default;
};
KORVO_ACCESSEUR_EXTENSION(GetGestionParametresSse, IGestionParametresSse)

class ISWAntiVirus : public virtual IInterface {
  KORVO_INTERFACE(ISWAntiVirus, "{BA330A9F-89CA-5E7B-7F73-BC390C812792}")
 public:
  virtual void DefinirParametresSse(bool AInterrogerServeur, const std::string& ANomServeur, uint16_t APortTcp) = 0;

 protected:
  ~ISWAntiVirus() = default;
};
// The third part is named as clients of the published document name it.
KORVO_INVOCABLE(ISWAntiVirus, (DefinirParametresSse, AInterrogerServeur, ANomServeur, APortIp));

class TSWAntiVirus : public TObjetInterfacable, public virtual ISWAntiVirus {
  KORVO_CLASSE(TSWAntiVirus, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWAntiVirus)
 public:
  TSWAntiVirus() : TObjetInterfacable(true) {}
  // The default settings with the name, its address and the port (1 to 65535); with AInterrogerServeur, the
  // server must detect the test file (else the test's fault, nothing kept); then journalled and handed on.
  void DefinirParametresSse(bool AInterrogerServeur, const std::string& ANomServeur, uint16_t APortTcp) override;

 protected:
  // The scan client's two network steps (a stand-in overrides them where no network is wanted): the name's address
  // into the settings, and the self-test of the server.
  virtual void ResoudreServeur(TypeParametresSse& parametres, const std::string& nom) {
    AffecterServeurSse(parametres, nom);
  }
  virtual void TesterServeur(const TypeParametresSse& parametres) { TesterDetectionEicar(parametres); }
};

}  // namespace korvo
