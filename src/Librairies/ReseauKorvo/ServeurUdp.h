// TServeurUdp: the UDP side of a server. It answers each presence request with one presence signal sent to the
// request's source only, and only when the request is well formed (at least 512 bytes, so a signal is never
// longer than what it answers), names an accepted application, is admitted by the black-list hook (its source
// address and the seeker's process kind) and the presence limiter allows one more signal. Anything else is dropped
// without an answer and counted. The seekers answered form a table of UDP clients, each forgotten when unseen for the
// forgetting delay. Sending never blocks: a signal the system cannot take at once is dropped. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/DatagrammesPresence.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/LimitationDemandeDePresence.h"
#include "bases/TypesServeur.h"

namespace korvo {

struct TParametresServeurUdp {
  // Requests must name this application or a compatible one (any name while it is empty).
  std::string NomApplication;
  std::vector<std::string> NomsCompatibles;
  // A seeker unseen for this long leaves the table.
  std::chrono::milliseconds DelaiOubli{20'000};
  // The table's size; past it the seeker seen longest ago leaves.
  size_t NombreMaxClients = 1024;
};

// What the side did with the datagrams it received.
struct TStatistiquesServeurUdp {
  uint64_t Recus = 0;
  // Not a request, or from an address no answer may go to (port 0, broadcast, multicast, unspecified).
  uint64_t Invalides = 0;
  // Refused by the black-list hook.
  uint64_t Refuses = 0;
  // For another application.
  uint64_t AutreApplication = 0;
  // Ignored by the presence limiter.
  uint64_t Limites = 0;
  // The signal could not be prepared or the system did not take it.
  uint64_t Echecs = 0;
  uint64_t Signaux = 0;
};

class TServeurUdp {
 public:
  // Admission of a request: its source address (IPv4, host order) and the seeker's process kind.
  using TAutoriserDemande = std::function<bool(uint32_t adresse, TypeGenreProcess genre)>;
  // Fills a signal (responder kind, TCP port, body) for a request; the nonce is set after. False: no answer.
  using TPreparerSignal = std::function<bool(const TypeDemandePresence& demande, TypeSignalPresence& signal)>;

  TServeurUdp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur);
  ~TServeurUdp();
  TServeurUdp(const TServeurUdp&) = delete;
  TServeurUdp& operator=(const TServeurUdp&) = delete;

  TParametresServeurUdp& Parametres() { return FParametres; }
  void SetAutoriserDemande(TAutoriserDemande rappel) { FAutoriserDemande = std::move(rappel); }
  void SetPreparerSignal(TPreparerSignal rappel) { FPreparerSignal = std::move(rappel); }
  // The limiter (not owned); null gives back the side's own, with its defaults.
  void SetLimitation(TClassLimitationDemandeDePresence* limitation);
  TClassLimitationDemandeDePresence& Limitation() { return *FLimitation; }

  // Binds the address (empty: every address) and the port (a number or a service name; "0" lets the system
  // choose). Raises EErreurActivationDesactivationServeur when the port or address is invalid or taken. Fires
  // TEvenementChangementActivationUdp and GCCC_Initialisation. Nothing when active.
  void Activer(const std::string& adresse, const std::string& port);
  // Closes the socket, empties the table (GCCC_Finalisation) and fires TEvenementChangementActivationUdp.
  void Desactiver();
  bool EstActif() const { return FActif; }
  uint16_t PortEcoute() const { return FPortEcoute; }

  std::vector<TypeClientIP> Clients() const;
  const TStatistiquesServeurUdp& Statistiques() const { return FStatistiques; }

  // Handles one datagram from `source` (IPv4, host order) and `port`; answers through `envoyer` when a signal is
  // due. The socket's receiving loop calls it; benchmarks and tests may too.
  void TraiterDatagramme(std::span<const uint8_t> octets, uint32_t source, uint16_t port,
                         const std::function<void(std::span<const uint8_t>)>& envoyer);

 private:
  struct TImpl;
  struct TClientPresent {
    uint64_t Cle = 0;
    TypeClientIP Client;
    TClassLimitationDemandeDePresence::THorloge::time_point DerniereVue;
  };
  void Recevoir();
  void Surveiller();
  bool NomAccepte(const TypeChaineCourte255Ansi& nom) const;
  void Noter(const TypeDemandePresence& demande, uint32_t source, uint16_t port);
  void Signaler(TypeGenreChangementClientsConnectes changement, const std::vector<TypeClientIP>& clients);

  TGestionnaireInvocateursMultiples& FEvenements;
  TObjet* FEmetteur;
  TParametresServeurUdp FParametres;
  TAutoriserDemande FAutoriserDemande;
  TPreparerSignal FPreparerSignal;
  TClassLimitationDemandeDePresence FLimitationPropre;
  TClassLimitationDemandeDePresence* FLimitation = &FLimitationPropre;
  std::shared_ptr<TImpl> FImpl;
  // The accepted names in their stored form, made at activation.
  std::vector<TypeChaineCourte255Ansi> FNomsAcceptes;
  // The seekers, the one seen longest ago first, and where each is in that list.
  std::list<TClientPresent> FOrdre;
  std::unordered_map<uint64_t, std::list<TClientPresent>::iterator> FClients;
  TStatistiquesServeurUdp FStatistiques;
  bool FActif = false;
  uint16_t FPortEcoute = 0;
  uint64_t FMinuterie = 0;
};

}  // namespace korvo
