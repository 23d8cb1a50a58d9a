// TClientControleurMachine: the controller client of the data server's link (TLienControleurServeurDonnees) as the
// state machine drives it; the copy of the user base is registered as soon as it came. RenseignerPaireServeur puts
// the link settings' pair (this data server's GUID, its sealed service credential) as the machine's first pair: no
// fixed service login, no empty password. Main thread only.
#pragma once

#include <functional>

#include "ServeurGraphique/Demarrage/EnvironnementMachineAEtatsServeur.h"
#include "serveur/ImplInformationsMachineAEtats.h"
#include "serveur/LienControleurServeurDonnees.h"

namespace korvo {

KORVO_RS(ClientControleurMachine, LancementRefuse, "Le contrôleur n'a pas accepté le lancement du planning");

// The first pair of the machine's logins from the link's settings.
void RenseignerPaireServeur(IInformationsMachineAEtats& informations, const TParametresConnexionControleur& parametres);

class TClientControleurMachine : public IClientControleurMachine {
 public:
  // The link outlives this object; its client stops logging in by itself (the machine sends the login).
  explicit TClientControleurMachine(TLienControleurServeurDonnees& lien);
  // A client of the composition root: `inscrireCopie` registers the copy that came (whether it is registered). The
  // client outlives this object; it stops logging in by itself.
  TClientControleurMachine(TKvClient& client, std::function<bool()> inscrireCopie);

  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() override;
  bool RechercheUdp() override;
  void Activer(TypeEnsembleProtocoles protocoles) override;
  void Desactiver(TypeEnsembleProtocoles protocoles) override;
  bool EstActif() override;
  bool EstUdpActif() override;
  uint32_t GetIdentConnexionDirecte() override;
  bool DemanderLogin(uint32_t identConnexion, TypeModeLogin mode, const TypePaireCredentiels& paire1,
                     const TypePaireCredentiels& paire2) override;
  void DemanderInfosProfils() override;
  void SetIdentServeurDonnees(uint32_t ident) override;
  // This machine's DNS name is the client's own.
  void ServeurDonneesLance(uint32_t numeroServeurDonnees, const std::string& nomDns) override;
  bool ServeurDonneesEnService(uint32_t numeroServeurDonnees) override;
  // A copy came since the last login asked (the controller sends one after each login; the one before, and its
  // remote services, belong to the link that went), registered.
  bool BaseUtilisateursRecue() override;

 private:
  TKvClient& FClient;
  std::function<bool()> FInscrireCopie;
  uint32_t FCopiesAuLogin = 0;
};

}  // namespace korvo
