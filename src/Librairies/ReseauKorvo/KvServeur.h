// TKvServeur: a server of the protocol. It owns its TCP side (TServeurTcp) and its event manager, holds the
// settings that its owner applies, and puts itself in and out of service in the order its subscribers rely on:
// query event (unless forced), ECA_Pre, UDP side then TCP side, ECA_Post; a failure deactivates again and
// re-raises. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/ServeurTcp.h"

namespace korvo {

class TKvServeur : public TObjetInterfacable {
  KORVO_CLASSE(TKvServeur, TObjetInterfacable)
 public:
  // The admission of an incoming order: sender's connection, order class name, exclusive-mode flags of the
  // record, an unused value. Asked by the order layer for every order.
  using TAutoriserOrdre =
      std::function<bool(uint32_t identConnexion, const std::string& nomClasse, uint32_t options, uint32_t inutilise)>;

  explicit TKvServeur(bool libererAZero = false);
  ~TKvServeur() override;

  // ---- Settings ----
  // The application name (TCP side, UDP side and server).
  void SetNomApplication(const std::string& nom);
  const std::string& GetNomApplication() const { return FNomApplication; }
  void SetGenreApplication(uint8_t genre) { FServeurTcp.Parametres().GenreApplication = genre; }
  void SetGenreProduit(uint8_t genre) { FServeurTcp.Parametres().GenreProduit = genre; }
  void SetVersion(const TypeNetVersion& version) { FServeurTcp.Parametres().Version = version; }
  // The system's keep-alive on TCP connections.
  void SetMaintienTcp(bool actif) { FServeurTcp.Parametres().MaintienSysteme = actif; }
  // With the UDP option on, every activation asks for the UDP side.
  void SetOptionUdp(bool actif) { FOptionUdp = actif; }
  bool GetOptionUdp() const { return FOptionUdp; }
  void SetOptionTcp(bool actif) { FOptionTcp = actif; }
  // The listening port (text); the first non-empty value is also remembered as the default port.
  void SetPort(const std::string& port);
  const std::string& GetPort() const { return FPort; }
  const std::string& GetPortParDefaut() const { return FPortParDefaut; }
  void SetNomsApplicationsCompatibles(std::vector<std::string> noms) { FNomsCompatibles = std::move(noms); }
  const std::vector<std::string>& GetNomsApplicationsCompatibles() const { return FNomsCompatibles; }
  // Empty: every address.
  void SetAdresseEcoute(const std::string& adresse) { FAdresseEcoute = adresse; }
  const std::string& GetAdresseEcoute() const { return FAdresseEcoute; }
  void SetAutoriserOrdre(TAutoriserOrdre rappel) { FAutoriserOrdre = std::move(rappel); }
  const TAutoriserOrdre& GetAutoriserOrdre() const { return FAutoriserOrdre; }

  // ---- Service ----
  // Whether the TCP or the UDP side is active.
  bool EstActif() const;
  bool EstUdpActif() const { return false; }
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

  TServeurTcp& CoteTcp() { return FServeurTcp; }

 private:
  void DesactiverCotes(TypeModeDeconnexionApplicatif motif);

  TGestionnaireInvocateursMultiples FEvenements;
  TServeurTcp FServeurTcp;
  std::string FNomApplication;
  std::string FPort;
  std::string FPortParDefaut;
  std::string FAdresseEcoute;
  std::vector<std::string> FNomsCompatibles;
  TAutoriserOrdre FAutoriserOrdre;
  bool FOptionUdp = false;
  bool FOptionTcp = true;
};

}  // namespace korvo
