// The port "-PortGestionUtilisateurs" of the administration endpoint: the supervisor's ("SPR") password and the user
// base's profiles file. TSWGestionUtilisateurs works on the registered user base and writes each action to the
// administration journal, never a password. Main thread only.
#pragma once

#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "http/soap/TypesSoap.h"
#include "serialisation/DeclarationInvocable.h"

namespace korvo {

KORVO_RS(SWGestionUtilisateurs, MotDePasseNonValide, "Le mot de passe saisi n'est pas valide.");
KORVO_RS(SWGestionUtilisateurs, AttributionMotDePasseSPR, "Attribution du mot de passe SPR");
KORVO_RS(SWGestionUtilisateurs, EchecAttributionMotDePasseSPR, "Echec lors de l'attribution du mot de passe SPR");
KORVO_RS(SWGestionUtilisateurs, EchecRemplacement, "Echec du remplacement");

// The supervisor's password needs this many characters at least.
inline constexpr size_t kLongueurMinMotDePasseSPR = 8;

// A supervisor password refused (too short); nothing changed.
KORVO_EXCEPTION(REMotDePasseNonValide, ERemotableException);

class ISWGestionUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(ISWGestionUtilisateurs, "{259E85EA-B504-9198-DCFA-BDAC85B9236B}")
 public:
  virtual void SetMotDePasseSPR(const std::string& AMotDePasse) = 0;
  virtual void RemplacerFichierProfils(const std::string& AFichierProfil) = 0;

 protected:
  ~ISWGestionUtilisateurs() = default;
};
KORVO_INVOCABLE(ISWGestionUtilisateurs, (SetMotDePasseSPR, AMotDePasse), (RemplacerFichierProfils, AFichierProfil));

class TSWGestionUtilisateurs : public TObjetInterfacable, public virtual ISWGestionUtilisateurs {
  KORVO_CLASSE(TSWGestionUtilisateurs, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISWGestionUtilisateurs)
 public:
  TSWGestionUtilisateurs() : TObjetInterfacable(true) {}
  // Fewer than 8 characters: REMotDePasseNonValide. A failed change is journalled, then answered as a fault.
  void SetMotDePasseSPR(const std::string& AMotDePasse) override;
  // AFichierProfil: a console path ("|KEY|rest") inside a folder of the directory manager.
  void RemplacerFichierProfils(const std::string& AFichierProfil) override;
};

}  // namespace korvo
