// IAdminParametresSecuriteClientServeur: the connection-security settings of a data server as the web console and
// the security screens see them (settings text, monitoring text, black-listing modes, level); the accessor of the
// registered object. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

class IAdminParametresSecuriteClientServeur : public virtual IInterface {
  KORVO_INTERFACE(IAdminParametresSecuriteClientServeur, "{099109C2-DB67-4269-B8E5-31B2164AEE5B}")
 public:
  // The settings text last applied.
  virtual std::string GetParametres() = 0;
  // "IPPosteConnecte?", the black list, "?PosteConnecteIdentifie??DateHeureSaturation?", the presence-limiting
  // events, "?".
  virtual std::string GetInfosSurveillance() = 0;
  // Checks a new settings text whole (EConvertError, nothing changed, when it is invalid), stores and applies it.
  virtual void Initialiser(const std::string& donnees) = 0;
  virtual bool GetModePasDeBlacklistage() = 0;
  virtual void SetModePasDeBlacklistage(bool valeur) = 0;
  virtual bool GetModeBlacklistageMachine() = 0;
  virtual void SetModeBlacklistageMachine(bool valeur) = 0;
  virtual int32_t GetNiveauSecurite() = 0;
  // Only stores the level: it takes effect at the next settings text or mode applied.
  virtual void SetNiveauSecurite(int32_t valeur) = 0;

 protected:
  ~IAdminParametresSecuriteClientServeur() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetAdminParametresSecuriteClientServeur, IAdminParametresSecuriteClientServeur)

}  // namespace korvo
