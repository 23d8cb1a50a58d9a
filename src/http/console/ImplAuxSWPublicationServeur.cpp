#include "http/console/ImplAuxSWPublicationServeur.h"

#include "Librairies/LibrairiesKorvo/Format.h"
#include "http/soap/TypesSoap.h"
#include "platform/ThreadPrincipal.h"
#include "serveur/I_AdminJournalEvenement.h"
#include "serveur/I_AdministrationGestionPublication.h"

namespace korvo {

namespace {

void Journaliser(const char* categorie, int32_t statut, const std::string& message) {
  if (TRef<IAdminJournalEvenement> journal = GetAdminJournalEvenement())
    journal->AjouterEvenement(categorie, statut, message);
}

}  // namespace

void TAuxSWPublicationServeur::ArreterMiseEnService(bool forcerArret) {
  plateforme::VerifierThreadPrincipal();
  TRef<IAdministrationGestionPublication> publication = ComposantRequis<IAdministrationGestionPublication>();
  TContexteDesactivation contexte(0, !forcerArret, MDA_ArretFonctionServeur);
  try {
    publication->ArreterMiseEnService(contexte);
  } catch (const EErreurArretMiseEnServiceClientsConnectes& e) {
    throw REDesactivationImpossibleClientsConnectes(e.Message());
  } catch (const std::exception& e) {
    Journaliser(kJournalHistorique, NAJ_Erreur, LireChaine(ImplAuxSWPublicationServeur_RS_EchecArretMiseEnService));
    Journaliser(kJournalTrace, NAJ_Erreur, e.what());
    throw;
  }
  Journaliser(kJournalHistorique, NAJ_Normal, LireChaine(ImplAuxSWPublicationServeur_RS_ArretMiseEnService));
}

void TAuxSWPublicationServeur::MettreEnService() {
  plateforme::VerifierThreadPrincipal();
  TRef<IAdministrationGestionPublication> publication = ComposantRequis<IAdministrationGestionPublication>();
  TContexteActivation contexte(0, true, true);
  try {
    publication->MettreEnService(contexte);
  } catch (const EErreurMiseEnServiceMdPAdminNonValide& e) {
    Journaliser(kJournalHistorique, NAJ_Normal, LireChaine(ImplAuxSWPublicationServeur_RS_DemandeMotDePasseSPR));
    throw REMiseEnServiceImpossibleMdpSPRNonValide(e.Message());
  } catch (const std::exception&) {
    Journaliser(kJournalHistorique, NAJ_Erreur, LireChaine(ImplAuxSWPublicationServeur_RS_EchecMiseEnService));
    throw;
  }
  Journaliser(kJournalHistorique, NAJ_Normal, LireChaine(ImplAuxSWPublicationServeur_RS_MiseEnService));
}

TInfosPublication TAuxSWPublicationServeur::GetParametresPublication() {
  TRef<IAdministrationGestionPublication> publication = ComposantRequis<IAdministrationGestionPublication>();
  TInfosPublication r;
  r.ActiverUdp = publication->GetActiverUdp();
  r.PortUdp = publication->GetPortUdp();
  r.PortTcp = publication->GetPortTcp();
  r.RechargerDerniereBase = publication->GetRechargerDerniereBase();
  return r;
}

void TAuxSWPublicationServeur::SetParametresPublication(const TInfosPublication& parametres) {
  TRef<IAdministrationGestionPublication> publication = ComposantRequis<IAdministrationGestionPublication>();
  if (publication->GetActiverUdp() != parametres.ActiverUdp) publication->SetActiverUdp(parametres.ActiverUdp);
  if (publication->GetPortUdp() != parametres.PortUdp) publication->SetPortUdp(parametres.PortUdp);
  if (publication->GetPortTcp() != parametres.PortTcp) publication->SetPortTcp(parametres.PortTcp);
  if (publication->GetRechargerDerniereBase() != parametres.RechargerDerniereBase)
    publication->SetRechargerDerniereBase(parametres.RechargerDerniereBase);
}

void TAuxSWPublicationServeur::DeconnecterClient(const TInfosDeconnexionClient& client) {
  plateforme::VerifierThreadPrincipal();
  TRef<IAdministrationGestionPublication> publication = ComposantRequis<IAdministrationGestionPublication>();
  try {
    publication->DeconnecterClient(client.IdentClient);
  } catch (const std::exception& e) {
    Journaliser(kJournalHistorique, NAJ_Erreur,
                Format(LireChaine(ImplAuxSWPublicationServeur_RS_EchecDeconnexion), {client.StrUtilisateur}));
    Journaliser(kJournalTrace, NAJ_Erreur, e.what());
    // Journalled, then told to the caller (not answered as a success).
    throw;
  }
  Journaliser(kJournalHistorique, NAJ_Normal,
              Format(LireChaine(ImplAuxSWPublicationServeur_RS_Deconnexion), {client.StrUtilisateur}));
}

void TAuxSWPublicationServeur::InitialiserParametres() {
  ComposantRequis<IAdministrationGestionPublication>()->InitialiserParametres();
}

}  // namespace korvo
