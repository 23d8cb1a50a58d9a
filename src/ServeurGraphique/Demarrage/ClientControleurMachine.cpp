#include "ServeurGraphique/Demarrage/ClientControleurMachine.h"

#include <tuple>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

void RenseignerPaireServeur(IInformationsMachineAEtats& informations,
                            const TParametresConnexionControleur& parametres) {
  informations.SetLogin1(TypeLoginChiffre::De(parametres.GUID));
  informations.SetMotDePasse1(parametres.Credentiel);
}

TClientControleurMachine::TClientControleurMachine(TLienControleurServeurDonnees& lien) : FLien(lien) {
  FLien.Client().SetLoginAutomatique(false);
}

TGestionnaireInvocateursMultiples& TClientControleurMachine::GetGestionnaireEvenements() {
  return FLien.Client().GetGestionnaireEvenements();
}

bool TClientControleurMachine::RechercheUdp() { return FLien.Client().GetParametresConnexion().RechercheUdp; }

void TClientControleurMachine::Activer(TypeEnsembleProtocoles protocoles) {
  TContexteActivation contexte(protocoles, false, false);
  FLien.Client().Activer(contexte);
}

void TClientControleurMachine::Desactiver(TypeEnsembleProtocoles protocoles) {
  TContexteDesactivation contexte(protocoles, false, MDA_ArretFonctionServeur);
  FLien.Client().Desactiver(contexte);
}

bool TClientControleurMachine::EstActif() { return FLien.Client().EstActif(); }

bool TClientControleurMachine::EstUdpActif() { return FLien.Client().EstUdpActif(); }

uint32_t TClientControleurMachine::GetIdentConnexionDirecte() { return FLien.Client().GetIdentConnexionDirecte(); }

bool TClientControleurMachine::DemanderLogin(uint32_t identConnexion, TypeModeLogin mode,
                                             const TypePaireCredentiels& paire1, const TypePaireCredentiels& paire2) {
  FCopiesAuLogin = FLien.Client().CopiesRecues();
  return FLien.Client().Identification(identConnexion, mode, paire1, paire2);
}

void TClientControleurMachine::DemanderInfosProfils() { std::ignore = FLien.Client().DemanderInfosProfils(); }

void TClientControleurMachine::SetIdentServeurDonnees(uint32_t ident) { FLien.Client().SetIdentServeurDonnees(ident); }

void TClientControleurMachine::ServeurDonneesLance(uint32_t numeroServeurDonnees, const std::string&) {
  if (!FLien.Client().ServeurDonneesLanceSansErreur(numeroServeurDonnees))
    throw Exception(ClientControleurMachine_RS_LancementRefuse);
}

bool TClientControleurMachine::ServeurDonneesEnService(uint32_t numeroServeurDonnees) {
  return FLien.Client().ServeurDonneesEnServiceSansErreur(numeroServeurDonnees);
}

bool TClientControleurMachine::BaseUtilisateursRecue() {
  return FLien.Client().CopiesRecues() > FCopiesAuLogin && FLien.InscrireCopie();
}

}  // namespace korvo
