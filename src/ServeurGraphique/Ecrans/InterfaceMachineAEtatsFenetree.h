// TInterfaceMachineAEtatsFenetree: the state machine's windows and dialogs of a windowed data server: the
// identification window (TEcranLicenceServeur, created at its first showing), the program's skinned message boxes
// for the confirmations and messages (self-closing ones answer yes when their delay runs out), and the listen-address
// question in a modal form around TFrameConfigAdresseEcoute. While a modal window is open the machine does not step.
// The main window's parts are no-ops until the main window exists. Main thread only, with the Qt application running.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "serveur/I_MachineAEtatsServeurZK.h"
#include "serveur/ImplInformationsMachineAEtats.h"

namespace korvo {

class TEcranLicenceServeur;

KORVO_RS(InterfaceMachineAEtatsFenetree, TitreAdresse, "Adresse d'écoute");
KORVO_RS(InterfaceMachineAEtatsFenetree, Oui, "Oui");
KORVO_RS(InterfaceMachineAEtatsFenetree, Non, "Non");

class TInterfaceMachineAEtatsFenetree : public IInterfaceMachineAEtats {
 public:
  // The machine is the registered one when the identification window is first shown; the information outlives this.
  explicit TInterfaceMachineAEtatsFenetree(IInformationsMachineAEtats& AInformations);
  ~TInterfaceMachineAEtatsFenetree() override;

  bool AvecAffichage() override { return true; }
  void AfficherFenetrePrincipale() override;
  void DefinirFenetres(bool principaleActive, bool identificationVisible, bool identificationActive) override;
  void MiseAJourInactivite(bool&) override {}
  void AfficherListePlannings() override {}
  void RafraichirAffichage() override {}
  bool BoiteMessageOuverte() override;
  bool Confirmer(const std::string& texte, int32_t delaiMs) override;
  bool ChoisirAdresseEcoute(const std::string& explication, const std::vector<std::string>& adresses,
                            std::string& adresse) override;
  bool ConfirmerReinitialisationAdresseEcoute(const std::string& texte, int32_t delaiMs) override;
  void AfficherMessageAvecDelai(const std::string& texte, int32_t delaiMs) override;
  void AfficherMessage(const std::string& texte) override;

  // Nil before its first showing.
  TEcranLicenceServeur* Identification() const { return FIdentification.get(); }

 private:
  IInformationsMachineAEtats& FInformations;
  std::unique_ptr<TEcranLicenceServeur> FIdentification;
};

}  // namespace korvo
