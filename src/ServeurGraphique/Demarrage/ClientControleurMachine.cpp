#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"

#include <tuple>
#include <utility>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

void RenseignerPaireServeur(IInformationsMachineAEtats& informations,
                            const TParametresConnexionControleur& parametres) {
  informations.SetLogin1(TypeLoginChiffre::De(parametres.GUID));
  informations.SetMotDePasse1(parametres.Credentiel);
}

TClientControleurMachine::TClientControleurMachine(TLienControleurServeurDonnees& lien)
    : TClientControleurMachine(lien.Client(), [&lien] { return lien.InscrireCopie(); }) {}

TClientControleurMachine::TClientControleurMachine(TKvClient& client, std::function<bool()> inscrireCopie)
    : FClient(client), FInscrireCopie(std::move(inscrireCopie)) {
  FClient.SetLoginAutomatique(false);
}

TGestionnaireInvocateursMultiples& TClientControleurMachine::GetGestionnaireEvenements() {
  return FClient.GetGestionnaireEvenements();
}

bool TClientControleurMachine::RechercheUdp() { return FClient.GetParametresConnexion().RechercheUdp; }

void TClientControleurMachine::Activer(TypeEnsembleProtocoles protocoles) {
  TContexteActivation contexte(protocoles, false, false);
  FClient.Activer(contexte);
}

void TClientControleurMachine::Desactiver(TypeEnsembleProtocoles protocoles) {
  TContexteDesactivation contexte(protocoles, false, MDA_ArretFonctionServeur);
  FClient.Desactiver(contexte);
}

bool TClientControleurMachine::EstActif() { return FClient.EstActif(); }

bool TClientControleurMachine::EstUdpActif() { return FClient.EstUdpActif(); }

uint32_t TClientControleurMachine::GetIdentConnexionDirecte() { return FClient.GetIdentConnexionDirecte(); }

bool TClientControleurMachine::DemanderLogin(uint32_t identConnexion, TypeModeLogin mode,
                                             const TypePaireCredentiels& paire1, const TypePaireCredentiels& paire2) {
  FCopiesAuLogin = FClient.CopiesRecues();
  return FClient.Identification(identConnexion, mode, paire1, paire2);
}

void TClientControleurMachine::DemanderInfosProfils() { std::ignore = FClient.DemanderInfosProfils(); }

void TClientControleurMachine::SetIdentServeurDonnees(uint32_t ident) { FClient.SetIdentServeurDonnees(ident); }

void TClientControleurMachine::ServeurDonneesLance(uint32_t numeroServeurDonnees, const std::string&) {
  if (!FClient.ServeurDonneesLanceSansErreur(numeroServeurDonnees))
    throw Exception(ClientControleurMachine_RS_LancementRefuse);
}

bool TClientControleurMachine::ServeurDonneesEnService(uint32_t numeroServeurDonnees) {
  return FClient.ServeurDonneesEnServiceSansErreur(numeroServeurDonnees);
}

bool TClientControleurMachine::BaseUtilisateursRecue() {
  return FClient.CopiesRecues() > FCopiesAuLogin && FInscrireCopie();
}

}  // namespace korvo
