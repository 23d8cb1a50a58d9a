// TRechercheUdp: the seeker side of discovery. Every period it sends a presence request, with a fresh random
// nonce, to the configured addresses and to the broadcast address; the responders whose signals echo one of its
// recent nonces become peers, each forgotten when unseen for the forgetting delay. A signal with another nonce,
// or malformed, is dropped and counted; a signal never answers anything and gives no certificate fingerprint:
// connecting to a peer is checked by the TCP client's own settings. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/DatagrammesPresence.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "bases/TypesServeur.h"

namespace korvo {

KORVO_RS(RechercheUdp, OuvertureImpossible, "La recherche UDP ne peut pas démarrer : %s");
KORVO_RS(RechercheUdp, PortInvalide, "Le port UDP de recherche \"%s\" n'est pas valide");

// The controller's UDP port (data servers keep theirs, 49500, off).
inline constexpr const char* kPortUdpControleur = "49501";

struct TParametresRechercheUdp {
  // Where requests go besides the broadcast address: IPv4 addresses or host names.
  std::vector<std::string> Adresses;
  // The UDP port of the servers sought.
  std::string Port = kPortUdpControleur;
  // Requests also go to 255.255.255.255.
  bool Diffusion = true;
  std::string NomApplication;
  TypeGenreProcess GenreDemandeur = GP_Client;
  // The responder kinds kept (empty: every kind).
  std::vector<TypeGenreProcess> GenresRecherches;
  std::chrono::milliseconds Periode{5'000};
  std::chrono::milliseconds DelaiOubli{20'000};
  // Past this many peers, new responders are ignored until others are forgotten.
  size_t NombreMaxPairs = 256;
};

// A responder found: its record (`Adresse` and `Host` from the signal's source, `Proto` UDP, `GenreClient` its
// kind, `Version` and `StrIdentiteClient` from its signal, `HeureConnexion` when first seen) and its last signal.
struct TypePairPresence {
  TypeClientIP Client;
  TypeSignalPresence Signal;
};

struct TStatistiquesRechercheUdp {
  uint64_t Demandes = 0;
  uint64_t Recus = 0;
  uint64_t Invalides = 0;
  uint64_t NonceInconnu = 0;
  uint64_t AutreGenre = 0;
  // New responders ignored while the table of peers is full.
  uint64_t TablePleine = 0;
  uint64_t Signaux = 0;
};

class TRechercheUdp {
 public:
  TRechercheUdp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur);
  ~TRechercheUdp();
  TRechercheUdp(const TRechercheUdp&) = delete;
  TRechercheUdp& operator=(const TRechercheUdp&) = delete;

  TParametresRechercheUdp& Parametres() { return FParametres; }

  // Opens the socket and sends the first requests at once. Raises EOSError (RechercheUdp_RS_*) when the port is
  // invalid or the socket cannot open. Fires TEvenementChangementActivationUdp and GCCC_Initialisation. Nothing
  // when active.
  void Activer();
  // Forgets the peers (GCCC_Finalisation), closes the socket, fires TEvenementChangementActivationUdp.
  void Desactiver();
  bool EstActif() const { return FActif; }
  // The local port the requests leave from and the signals come to (0 while inactive).
  uint16_t PortLocal() const { return FPortLocal; }
  // Sends the requests of a new period now.
  void Relancer();

  std::vector<TypePairPresence> Pairs() const;
  const TStatistiquesRechercheUdp& Statistiques() const { return FStatistiques; }

  // Handles one datagram from `source` (IPv4, host order) and `port`; the socket's receiving loop calls it.
  void TraiterDatagramme(std::span<const uint8_t> octets, uint32_t source, uint16_t port);

 private:
  struct TImpl;
  struct TPair {
    TypePairPresence Pair;
    // The signal's bytes after the nonce, to notice a change.
    std::vector<uint8_t> Contenu;
    std::chrono::steady_clock::time_point DerniereVue;
  };
  void Recevoir();
  void Surveiller();
  void Signaler(TypeGenreChangementClientsConnectes changement, const std::vector<TypeClientIP>& clients);

  TGestionnaireInvocateursMultiples& FEvenements;
  TObjet* FEmetteur;
  TParametresRechercheUdp FParametres;
  std::shared_ptr<TImpl> FImpl;
  // The nonces of the last periods, newest last.
  std::deque<TypeNoncePresence> FNonces;
  std::unordered_map<uint64_t, TPair> FPairs;
  TStatistiquesRechercheUdp FStatistiques;
  bool FActif = false;
  uint16_t FPort = 0;
  uint16_t FPortLocal = 0;
  uint64_t FMinuterieEmission = 0;
  uint64_t FMinuterieOubli = 0;
};

}  // namespace korvo
