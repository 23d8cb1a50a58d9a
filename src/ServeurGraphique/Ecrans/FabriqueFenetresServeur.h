// TFabriqueFenetresServeur: the windows module's IFabriqueFenetresServeur: the skinned message boxes, the
// application's messages in trace windows, the hint manager and the data server's skin manager with its colour sets.
// Main thread only, with the Qt application running.
#pragma once

#include <memory>

#include "ServeurGraphique/Demarrage/I_FabriqueFenetresServeur.h"

namespace korvo {

class TFormServeurPrincipal;
class TFormServeurPrincipalModeLanceur;

class THintManager;
class TFiltreActiviteUtilisateur;

class TFabriqueFenetresServeur : public TObjetInterfacable, public virtual IFabriqueFenetresServeur {
  KORVO_CLASSE(TFabriqueFenetresServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IFabriqueFenetresServeur)
 public:
  TFabriqueFenetresServeur();
  ~TFabriqueFenetresServeur() override;

  TRef<IGestionMessageSimple> CreerGestionMessages() override;
  // A trace window (skin data 1 when a skin manager is registered), shown, freed when closed.
  void AfficherMessage(const std::string& titre, const std::string& message) override;
  void InitialiserBulles() override;
  // A TGestionSkinZK, with the skinned wait windows installed and the served bases' progress factory registered.
  void EnregistrerGestionSkin(TGestionnaireInvocateursMultiples& evenements) override;
  void RetirerGestionSkin() override;
  // A TInterfaceMachineAEtatsFenetree; the activity filter installed (once).
  std::unique_ptr<IInterfaceMachineAEtats> CreerInterfaceMachineAEtats(
      IInformationsMachineAEtats& informations) override;
  // A TFormServeurPrincipal (none without a Qt application, or when one exists).
  void CreerFenetrePrincipale(TGestionnaireInvocateursMultiples& evenements, IServeur* serveur,
                              IGestionLienControleur* lien) override;
  void LibererFenetrePrincipale() override;
  // A TFormServeurPrincipalModeLanceur (none without a Qt application, or when one exists).
  void CreerFenetreLanceur(TGestionnaireInvocateursMultiples& evenements, IGestionLienControleur* lien,
                           const std::string& dossierTravail, const std::string& texteVersion,
                           const TContexteVerbesLanceur* contexte, IServicesSystemePlanning* services,
                           std::function<void()> terminer) override;
  void LibererFenetreLanceur() override;

 private:
  std::unique_ptr<TFormServeurPrincipal> FFenetrePrincipale;
  std::unique_ptr<TFormServeurPrincipalModeLanceur> FFenetreLanceur;
  std::unique_ptr<THintManager> FBulles;
  std::unique_ptr<TFiltreActiviteUtilisateur> FFiltreActivite;
};

// Registers the factory in the extension registry (once), and the frame classes the displays find by name; false
// when a factory is registered already.
bool EnregistrerFabriqueFenetresServeur();

// Registers the frame classes the main windows' displays find by name (each once).
void RecenserFramesFenetresServeur();

}  // namespace korvo
