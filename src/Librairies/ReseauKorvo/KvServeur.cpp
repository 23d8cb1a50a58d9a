#include "Librairies/ReseauKorvo/KvServeur.h"

#include "Librairies/ReseauKorvo/ErreursActivationDesactivationServeur.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

TKvServeur::TKvServeur(bool libererAZero) : TObjetInterfacable(libererAZero), FServeurTcp(FEvenements, this) {}

TKvServeur::~TKvServeur() {
  if (FServeurTcp.EstActif()) FServeurTcp.Desactiver(MDA_ArretFonctionServeur);
}

void TKvServeur::SetNomApplication(const std::string& nom) {
  FNomApplication = nom;
  FServeurTcp.Parametres().NomApplication = nom;
}

void TKvServeur::SetPort(const std::string& port) {
  FPort = port;
  if (FPortParDefaut.empty() && !port.empty()) FPortParDefaut = port;
}

bool TKvServeur::EstActif() const { return FServeurTcp.EstActif() || EstUdpActif(); }

void TKvServeur::Activer(TContexteActivation& contexte, bool force) {
  plateforme::VerifierThreadPrincipal("TKvServeur::Activer");
  contexte.FProtocoles =
      static_cast<TypeEnsembleProtocoles>((FOptionUdp ? kProtocoleUdp : 0) | (FOptionTcp ? kProtocoleTcp : 0));
  if (!force) GetEvenementQueryActivation()->Invoquer({this, contexte});
  try {
    GetEvenementChangementActivation()->Invoquer({this, ECA_Pre, true});
    if (contexte.FProtocoles & kProtocoleUdp)
      throw EErreurActivationDesactivationServeur(
          LireChaine(ErreursActivationDesactivationServeur_RS_MiseEnServiceImpossible),
          LireChaine(ErreursActivationDesactivationServeur_RS_UdpIndisponible), false);
    if (contexte.FProtocoles & kProtocoleTcp)
      FServeurTcp.Activer(FAdresseEcoute, FPort.empty() ? FPortParDefaut : FPort);
    GetEvenementChangementActivation()->Invoquer({this, ECA_Post, true});
  } catch (...) {
    TContexteDesactivation nouveau;
    Desactiver(nouveau, true);
    throw;
  }
}

void TKvServeur::Desactiver(TContexteDesactivation& contexte, bool force) {
  plateforme::VerifierThreadPrincipal("TKvServeur::Desactiver");
  if (!force) GetEvenementQueryDesactivation()->Invoquer({this, contexte});
  GetEvenementChangementActivation()->Invoquer({this, ECA_Pre, false});
  DesactiverCotes(contexte.FMotif);
  GetEvenementChangementActivation()->Invoquer({this, ECA_Post, false});
}

void TKvServeur::DesactiverCotes(TypeModeDeconnexionApplicatif motif) { FServeurTcp.Desactiver(motif); }

TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryActivation>>> TKvServeur::GetEvenementQueryActivation() {
  return InvocateurEvenement<TEvenementQueryActivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryDesactivation>>>
TKvServeur::GetEvenementQueryDesactivation() {
  return InvocateurEvenement<TEvenementQueryDesactivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivation>>>
TKvServeur::GetEvenementChangementActivation() {
  return InvocateurEvenement<TEvenementChangementActivation>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationTcp>>>
TKvServeur::GetEvenementChangementActivationTcp() {
  return InvocateurEvenement<TEvenementChangementActivationTcp>(FEvenements);
}
TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>>
TKvServeur::GetEvenementChangementsClientsConnectes() {
  return InvocateurEvenement<TEvenementChangementsClientsConnectes>(FEvenements);
}

}  // namespace korvo
