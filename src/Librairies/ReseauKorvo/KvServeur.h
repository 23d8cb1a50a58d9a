// TKvServeur: a server of the protocol. It owns its TCP side (TServeurTcp), its UDP side (TServeurUdp: presence
// requests answered by presence signals) and its event manager, holds the settings that its owner applies, and
// puts itself in and out of service in the order its subscribers rely on: query event (unless forced), ECA_Pre,
// UDP side then TCP side, ECA_Post; a failure deactivates again and re-raises. Its TCP connections identify
// themselves and log in (TIdentificationLoginServeur) before their orders reach its order channel (TCanalOrdres):
// each order is admitted (the admission callback when installed; without one, requests are refused while
// exclusive mode is active), then run with its sender as the connected user and inside the request bracket.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/IdentificationLoginServeur.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/ServeurTcp.h"
#include "Librairies/ReseauKorvo/ServeurUdp.h"
#include "bases/ListeNetBases.h"

namespace korvo {

class TKvServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  KORVO_CLASSE(TKvServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  // The admission of an incoming order: sender's connection, order class name, exclusive-mode flags of the
  // record, an unused value. Asked by the order layer for every order.
  using TAutoriserOrdre =
      std::function<bool(uint32_t identConnexion, const std::string& nomClasse, uint32_t options, uint32_t inutilise)>;
  // The host-information callback: fills what the server's owner knows of a signal's host information (file
  // name, base version and identifier; the host name when it has its own). The server then sets PortTCP and
  // IdentServeurDonnees itself.
  using TRenseignerInfosHost = std::function<void(TypeEnvoiHostServeur& infos)>;

  explicit TKvServeur(bool libererAZero = false);
  ~TKvServeur() override;

  // ---- Settings ----
  // The application name (TCP side, UDP side and server).
  void SetNomApplication(const std::string& nom);
  const std::string& GetNomApplication() const { return FNomApplication; }
  // The kind of process this server is (TypeGenreProcess): a controller's signals carry its version and host
  // name, the others' the host information.
  void SetGenreApplication(uint8_t genre) { FServeurTcp.Parametres().GenreApplication = genre; }
  void SetGenreProduit(uint8_t genre) { FServeurTcp.Parametres().GenreProduit = genre; }
  void SetVersion(const TypeNetVersion& version) { FServeurTcp.Parametres().Version = version; }
  // The system's keep-alive on TCP connections.
  void SetMaintienTcp(bool actif) { FServeurTcp.Parametres().MaintienSysteme = actif; }
  // With the UDP option on, every activation asks for the UDP side.
  void SetOptionUdp(bool actif) { FOptionUdp = actif; }
  // The UDP port (text); empty: the TCP port's number.
  void SetPortUdp(const std::string& port) { FPortUdp = port; }
  const std::string& GetPortUdp() const { return FPortUdp; }
  bool GetOptionUdp() const { return FOptionUdp; }
  void SetOptionTcp(bool actif) { FOptionTcp = actif; }
  // The listening port (text); the first non-empty value is also remembered as the default port.
  void SetPort(const std::string& port);
  const std::string& GetPort() const { return FPort; }
  const std::string& GetPortParDefaut() const { return FPortParDefaut; }
  void SetNomsApplicationsCompatibles(std::vector<std::string> noms);
  const std::vector<std::string>& GetNomsApplicationsCompatibles() const { return FNomsCompatibles; }
  // Empty: every address.
  void SetAdresseEcoute(const std::string& adresse) { FAdresseEcoute = adresse; }
  const std::string& GetAdresseEcoute() const { return FAdresseEcoute; }
  void SetAutoriserOrdre(TAutoriserOrdre rappel) { FAutoriserOrdre = std::move(rappel); }
  const TAutoriserOrdre& GetAutoriserOrdre() const { return FAutoriserOrdre; }
  void SetRenseignerInfosHost(TRenseignerInfosHost rappel) { FRenseignerInfosHost = std::move(rappel); }
  // The presence limiter of the UDP side (not owned; null: the side's own).
  void SetLimitationPresence(TClassLimitationDemandeDePresence* limitation) { FServeurUdp.SetLimitation(limitation); }

  // ---- Service ----
  // Whether the TCP or the UDP side is active.
  bool EstActif() const;
  bool EstUdpActif() const { return FServeurUdp.EstActif(); }
  // Raises what a subscriber raises, or EErreurActivationDesactivationServeur when a side cannot start.
  void Activer(TContexteActivation& contexte, bool force = false);
  void Desactiver(TContexteDesactivation& contexte, bool force = false);

  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() { return FEvenements; }
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryActivation>>> GetEvenementQueryActivation();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementQueryDesactivation>>> GetEvenementQueryDesactivation();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivation>>> GetEvenementChangementActivation();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationTcp>>>
  GetEvenementChangementActivationTcp();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementsClientsConnectes>>>
  GetEvenementChangementsClientsConnectes();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementActivationUdp>>>
  GetEvenementChangementActivationUdp();
  TRef<IInvocateurMultiple<TGestionnaireEvenement<TEvenementChangementClientsPresents>>>
  GetEvenementChangementClientsPresents();

  TServeurTcp& CoteTcp() { return FServeurTcp; }
  TServeurUdp& CoteUdp() { return FServeurUdp; }

  // ---- Identification and login ----
  TIdentificationLoginServeur& Login() { return FLogin; }
  // The black list (not owned; nil: nobody is listed), on both sides: the TCP side asks it at accept and at
  // identification; the UDP side answers no presence request from a refused range or a listed address, nor from a
  // process kind that application filtering prohibits for the address's level (this replaces any admission hook set
  // on the UDP side; nil removes it).
  void SetBlackListage(TClassBlackListageClientServeur* blackListage);
  TClassBlackListageClientServeur* GetBlackListage() const { return FLogin.GetBlackListage(); }
  // The orders of logged connections, each run with its sender as the connected user; by default they go to the
  // order channel. A test may take them raw.
  void SetSurOrdre(TIdentificationLoginServeur::TSurOrdre rappel) { FLogin.SetSurOrdre(std::move(rappel)); }

  // ---- Orders ----
  TCanalOrdres& GetCanalOrdres() override { return FOrdres; }
  std::vector<TypeClientIP> ConnexionsClientes() override { return FServeurTcp.Clients(); }
  bool ConnexionLoguee(uint32_t identConnexion) override { return FServeurTcp.Etat(identConnexion) == ECT_Logue; }
  // Notified at the start and at the end of every client order the server runs (nil: none).
  void SetCrochetRequete(TRef<ICrochetRequete> crochet) { FCrochetRequete = std::move(crochet); }
  TRef<ICrochetRequete> GetCrochetRequete() const { return FCrochetRequete; }
  // The exclusive-mode flags given to the admission: those the server declares for the order
  // (OptionsModeExclusifDeclarees) when on, else those of the record's header (off by default).
  void SetOptionsModeExclusifDeclarees(bool actif) { FOptionsDeclarees = actif; }
  bool GetOptionsModeExclusifDeclarees() const { return FOptionsDeclarees; }
  // The server's admission of a received order, then the callback's (the classes exempt from exclusive mode
  // reach it without their exclusive-mode flags).
  bool AdmettreOrdre(uint32_t identConnexion, const std::string& classe, uint32_t options, bool requete);

 protected:
  // Completes the host information after the callback (a data server sets its identifier).
  virtual void CompleterInfosHost(TypeEnvoiHostServeur& infos) {}

 private:
  void DesactiverCotes(TypeModeDeconnexionApplicatif motif);
  void SurChangementClients(const TEvenementChangementsClientsConnectes& evenement);
  void ExecuterOrdre(uint32_t ident, const std::function<void()>& executer);
  bool PreparerSignal(TypeSignalPresence& signal);
  uint16_t PortTcpAnnonce() const;

  TGestionnaireInvocateursMultiples FEvenements;
  TServeurTcp FServeurTcp;
  TServeurUdp FServeurUdp;
  std::string FNomApplication;
  // The host name given in signals, read when the UDP side starts.
  std::string FNomHote;
  std::string FNomHoteCourt;
  std::string FPort;
  std::string FPortUdp;
  std::string FPortParDefaut;
  std::string FAdresseEcoute;
  std::vector<std::string> FNomsCompatibles;
  TAutoriserOrdre FAutoriserOrdre;
  TRef<ICrochetRequete> FCrochetRequete;
  TRenseignerInfosHost FRenseignerInfosHost;
  bool FOptionUdp = false;
  bool FOptionTcp = true;
  bool FOptionsDeclarees = false;
  TIdentificationLoginServeur FLogin{FServeurTcp, FEvenements, this, FNomsCompatibles};
  TCanalOrdres FOrdres;
};

}  // namespace korvo
