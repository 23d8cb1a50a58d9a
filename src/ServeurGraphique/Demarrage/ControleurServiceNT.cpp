#include "ServeurGraphique/Demarrage/ControleurServiceNT.h"

#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "ServeurGraphique/Demarrage/ServiceNTKorvo.h"
#include "serveur/AbonnementEvenements.h"
#include "serveur/ErreursActivationDesactivationZKServeur.h"

namespace korvo {

TControleurServiceNTServeurTCP::TControleurServiceNTServeurTCP(TGestionnaireInvocateursMultiples& evenements)
    : FEvenements(evenements) {
  AbonnerEvenement<TEvenementQueryActivation>(FEvenements, true, this,
                                              &TControleurServiceNTServeurTCP::VerifierActivation);
}

TControleurServiceNTServeurTCP::~TControleurServiceNTServeurTCP() {
  AbonnerEvenement<TEvenementQueryActivation>(FEvenements, false, this,
                                              &TControleurServiceNTServeurTCP::VerifierActivation);
}

void TControleurServiceNTServeurTCP::VerifierActivation(const TEvenementQueryActivation&) {
  if (!TSingletonServiceNTKorvo::EstLance() && TSingletonServiceNTKorvo::EstInstalle())
    throw EErreurMiseEnServiceServiceNTPresent("",
                                               LireChaine(ErreursActivationDesactivationZKServeur_RS_ServiceNTPresent));
}

}  // namespace korvo
