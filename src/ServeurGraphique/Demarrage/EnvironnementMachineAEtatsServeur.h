// What the data server's state machine drives and asks around it, each behind an interface so that the program
// gives the real components and the tests their doubles: the controller client (IClientControleurMachine), the
// windows and dialogs (IInterfaceMachineAEtats: the windows module's, or the headless answers), the rest of the
// program (IContexteMachineAEtats: critical stop, this machine, the user base, the served base). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/TypesServeur.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/TypesBaseUtilisateurs.h"

namespace korvo {

// The controller client as the machine drives it: activation by channel, the login, the profile request, the
// launch and service reports. Its events (TEvenementChangementActivationTcp, TEvenementConnexionServeur,
// TEvenementDeconnexionServeur, TEvenementCommunicationTcpPrete, TEvenementReponseLogin,
// TEvenementVersionServeurIncompatible, TEvenementMauvaisFormatEchangeDonnees) come on its manager.
class IClientControleurMachine {
 public:
  virtual ~IClientControleurMachine() = default;
  virtual TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() = 0;
  // The stored settings ask for a search over UDP (else a direct connection to their address).
  virtual bool RechercheUdp() = 0;
  // May raise; the machine ignores their errors (the events drive it).
  virtual void Activer(TypeEnsembleProtocoles protocoles) = 0;
  virtual void Desactiver(TypeEnsembleProtocoles protocoles) = 0;
  // The TCP communication is active.
  virtual bool EstActif() = 0;
  virtual bool EstUdpActif() = 0;
  virtual uint32_t GetIdentConnexionDirecte() = 0;
  // False when the link is not ready.
  virtual bool DemanderLogin(uint32_t identConnexion, TypeModeLogin mode, const TypePaireCredentiels& paire1,
                             const TypePaireCredentiels& paire2) = 0;
  // May raise when the controller cannot answer.
  virtual void DemanderInfosProfils() = 0;
  virtual void SetIdentServeurDonnees(uint32_t ident) = 0;
  // The launch on this machine told to the controller; raises when it refuses (held elsewhere) or cannot answer.
  virtual void ServeurDonneesLance(uint32_t numeroServeurDonnees, const std::string& nomDns) = 0;
  // The service told to the controller; false when it could not be told (journaled by the client).
  virtual bool ServeurDonneesEnService(uint32_t numeroServeurDonnees) = 0;
  // Whether the controller's user base came (it comes after the login).
  virtual bool BaseUtilisateursRecue() = 0;
};

// The windows and dialogs the machine drives. Without a display: nothing to show, and each question its headless
// answer (TInterfaceMachineAEtatsSansAffichage).
class IInterfaceMachineAEtats {
 public:
  virtual ~IInterfaceMachineAEtats() = default;
  // Whether windows are shown; without, the machine starts logged in (no identification window).
  virtual bool AvecAffichage() = 0;
  // The main window visible and enabled, the identification window hidden.
  virtual void AfficherFenetrePrincipale() = 0;
  // The main window visible; enabled or not; the identification window shown or hidden, and it and its button
  // "Valider" enabled or not.
  virtual void DefinirFenetres(bool principaleActive, bool identificationVisible, bool identificationActive) = 0;
  // The main window's idle update.
  virtual void MiseAJourInactivite(bool& fini) = 0;
  // The main window's tab "PLANGS", display "LISTE".
  virtual void AfficherListePlannings() = 0;
  virtual void RafraichirAffichage() = 0;
  // Whether a message box of the program is open (no step runs meanwhile).
  virtual bool BoiteMessageOuverte() = 0;
  // A yes/no confirmation that closes itself after `delaiMs` (then: yes); true for yes.
  virtual bool Confirmer(const std::string& texte, int32_t delaiMs) = 0;
  // The listen-address question with its frame: true for yes, `adresse` the choice (empty: every address).
  virtual bool ChoisirAdresseEcoute(const std::string& explication, const std::vector<std::string>& adresses,
                                    std::string& adresse) = 0;
  // The question whether to clear a listen address of another machine; true for yes.
  virtual bool ConfirmerReinitialisationAdresseEcoute(const std::string& texte, int32_t delaiMs) = 0;
  // An information that closes itself after `delaiMs`.
  virtual void AfficherMessageAvecDelai(const std::string& texte, int32_t delaiMs) = 0;
  virtual void AfficherMessage(const std::string& texte) = 0;
};

// The rest of the program as the machine needs it.
class IContexteMachineAEtats {
 public:
  virtual ~IContexteMachineAEtats() = default;
  // The application's critical stop: message, journal entry, the loop ended.
  virtual void ArretCritique(const std::string& titre, const std::string& message) = 0;
  // The planning's key of the execution context (the option "-Serveur").
  virtual std::string ClePlanning() = 0;
  virtual std::string NomDnsMachine() = 0;
  virtual std::vector<std::string> AdressesIpLocales() = 0;
  // Whether the path is on a fixed local drive.
  virtual bool EstSurLecteurLocalFixe(const std::string& chemin) = 0;
  // Whether a system service is installed for this data server.
  virtual bool ServiceInstalle() = 0;

  // ---- The user base ----
  // The data server of that key (its GUID); false when the user base has none.
  virtual bool ChercherServeurDonnees(const std::string& cle, uint32_t& numero) = 0;
  virtual bool LireServeurDonnees(uint32_t numero, TypeServeurDonnees& enregistrement) = 0;
  // The current data server of the user-base queries.
  virtual void DefinirServeurDonneesCourant(uint32_t numero) = 0;
  // The record's machine name and addresses reset to this machine's.
  virtual void ReinitialiserPosteAssocie(uint32_t numero) = 0;
  // The record's listen address (empty: every address).
  virtual void DefinirAdresseEcoute(uint32_t numero, const std::string& adresse) = 0;
  // The user of that login; 0 when none.
  virtual uint32_t NumeroUtilisateurDeLogin(const TypeLoginChiffre& login) = 0;
  // The data server's information sent to the user base.
  virtual void EnvoyerInfosServeurDonnees(uint32_t numero) = 0;

  // ---- The served base (rank 0 of the list of bases) ----
  // A base loaded and usable.
  virtual bool BaseUtilisable() = 0;
  // Usable, and its state does not keep it from being served.
  virtual bool BaseServable() = 0;
  // The base's general synchronisation with its version, then saved when it has pending changes.
  virtual void SynchroniserBase() = 0;
  // Opens the file as the displayed base; once read, saved at once when it has pending changes or was converted.
  // False when it was not read.
  virtual bool OuvrirBase(const std::string& fichier) = 0;
  virtual void EnregistrerBase() = 0;
  // Closes the displayed base, with confirmation.
  virtual void FermerBase() = 0;
};

}  // namespace korvo
