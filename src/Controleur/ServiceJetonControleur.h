// TServiceJetonControleur: the controller's IServiceJetonServeurDonnees: a data server's new credential for the
// connected user when it is the super user or in an administrators' group of that planning; any other user, or
// none, is refused ("Seul un administrateur de ce planning ..."), and so is an unknown data server. Main thread
// only (the orders' connected user is set for the call).
#pragma once

#include <cstdint>
#include <string>

#include "Controleur/CredentielsServeurs.h"
#include "Librairies/ReseauKorvo/ServiceJetonServeurDonnees.h"
#include "bases/Utilisateurs/BaseXiUTI.h"

namespace korvo {

class TServiceJetonControleur : public TObjetInterfacable, public virtual IServiceJetonServeurDonnees {
  KORVO_CLASSE(TServiceJetonControleur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceJetonServeurDonnees)
 public:
  // The base and the credentials outlive the service.
  TServiceJetonControleur(TBaseXiUTI* base, TCredentielsServeurs& credentiels)
      : TObjetInterfacable(true), FBase(base), FCredentiels(credentiels) {}
  void EmettreJeton(uint32_t numero, std::string& jeton) override;

 private:
  TBaseXiUTI* FBase;
  TCredentielsServeurs& FCredentiels;
};

}  // namespace korvo
