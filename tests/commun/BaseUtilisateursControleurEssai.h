// The user base of the controller program started by the tests (ProcessusControleur.h), changed offline while the
// program is stopped.
#pragma once

#include <filesystem>
#include <functional>

#include "Controleur/Controleur.h"
#include "ProcessusControleur.h"
#include "bases/Utilisateurs/CleInstallation.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "serveur/BaseUtilisateursLocale.h"

namespace korvo::tests {

// The controller's user base (made when missing), changed offline under its installation key: the controller must be
// stopped.
inline void ModifierProfilsControleur(const TControleurLance& controleur,
                                      const std::function<void(TBaseXiUTI*)>& changement) {
  std::filesystem::create_directories(controleur.DossierDonnees());
  TCleInstallation::DefinirChemin(controleur.DossierDonnees() / "Secrets" / "cle-installation");
  TRef<TGestionBaseUtilisateurs> gestion =
      OuvrirBaseUtilisateursLocale(controleur.DossierDonnees() / kNomFichierProfilsControleur, true);
  changement(gestion->GetBaseUtilisateurs());
  gestion->Decharger();
  TCleInstallation::DefinirChemin({});
}

}  // namespace korvo::tests
