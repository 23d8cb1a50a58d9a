// TKvClientServeur: the client side of a server of the protocol. Over TCP it connects, secures the link with
// TLS 1.3 (pinned fingerprint or CA file; plain TCP only to a loopback address and only when its settings allow
// it, never as a fallback), reads the server's PRESENTATION, identifies itself, waits for COMMUNICATION_PRETE,
// logs in and out when asked, keeps the link alive with MAINTIEN after a silence. Over UDP it searches for
// servers (TRechercheUdp) and keeps those that answer as peers. Its ORDRE records go to its order channel
// (connection 0: the link), unless a raw record handler is installed. It reports what happens as events. Main
// thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/CanalOrdres.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "Librairies/ReseauKorvo/LienTcp.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "Librairies/ReseauKorvo/RechercheUdp.h"

namespace korvo {

class TContexteTls;

struct TParametresClientTcp {
  std::string Hote = "127.0.0.1";
  std::string Port = "49500";
  // The local IPv4 address to connect from (empty: the system's choice).
  std::string AdresseSource;
  // The server certificate's SHA-256 fingerprint, or else a CA file whose certificates are trusted.
  std::optional<TypeEmpreinteSha256> EmpreinteServeur;
  std::filesystem::path FichierAutorite;
  // Plain TCP to a loopback address (tests).
  bool EnClairSurBoucleLocale = false;
  // MAINTIEN is sent after this long without sending anything.
  std::chrono::milliseconds DelaiMaintien{60'000};
  // Connection and handshake must be done within this delay.
  std::chrono::milliseconds DelaiConnexion{10'000};
  uint32_t TailleMaxTrame = kTailleMaxTrame;
  size_t TailleMaxFileSortie = size_t{256} << 20;
  // Payloads of the frames sent longer than this go compressed (see TParametresServeurTcp).
  size_t SeuilCompressionTrame = kSeuilCompressionTrame;
  // What the client says of itself after PRESENTATION (an empty machine name: this machine's DNS name); the client
  // sets its version to the product's.
  TypeOrdreIdentification Identification;
};

class TKvClientServeur : public TObjetInterfacable, public virtual ICommuniquantReseau {
  KORVO_CLASSE(TKvClientServeur, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  // A record that this side does not handle itself, taken raw (tools and tests); none: ORDRE records go to the
  // order channel.
  using TSurEnregistrement =
      std::function<void(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps)>;

  explicit TKvClientServeur(bool libererAZero = false);
  ~TKvClientServeur() override;

  TParametresClientTcp& Parametres() { return FParametres; }
  TParametresRechercheUdp& ParametresRecherche() { return FRecherche.Parametres(); }
  void SetSurEnregistrement(TSurEnregistrement rappel) { FSurEnregistrement = std::move(rappel); }

  // Starts what the context's protocols ask (none: TCP): the search over UDP, and connecting over TCP
  // (asynchronous: the events tell the outcome). Raises EErreurTls when the settings give no way to check the
  // server (neither fingerprint nor CA file, and no plain loopback link allowed) or name a local address that is
  // not IPv4, EOSError when the search cannot start; a failure leaves stopped what this call started.
  void Activer(TContexteActivation& contexte);
  // Stops what the context's protocols name (none: both); nothing for what is inactive.
  void Desactiver(TContexteDesactivation& contexte);
  // Whether the TCP link is open or opening.
  bool EstActif() const;
  // Whether the search over UDP runs.
  bool EstUdpActif() const { return FRecherche.EstActif(); }
  // The servers found by the search.
  std::vector<TypePairPresence> ServeursTrouves() const { return FRecherche.Pairs(); }
  TRechercheUdp& Recherche() { return FRecherche; }
  // Whether COMMUNICATION_PRETE came (the identification was accepted).
  bool EstPret() const { return FPret; }
  // The answer to the identification, once it came.
  const std::optional<TypeReponseIdentification>& ReponseIdentification() const { return FReponseIdentification; }

  // Sends LOGIN (the connection must be ready); the answer raises TEvenementReponseLogin. False when the link is
  // not ready.
  bool Login(TypeModeLogin mode, const TypePaireCredentiels& paire1, const TypePaireCredentiels& paire2);
  // Sends DELOGIN; false when the link is not ready.
  bool Delogin();
  // The answer to the last login (empty before one, and after a logout).
  const std::optional<TypeReponseLogin>& ReponseLogin() const { return FReponseLogin; }
  bool EstLogue() const { return FReponseLogin && FReponseLogin->Code == LoginOk; }
  // The connection identifier the server gave (0 before PRESENTATION).
  uint32_t GetIdentConnexionDirecte() const { return FPresentation ? FPresentation->IdentConnexion : 0; }
  const std::optional<TypeOrdrePresentation>& Presentation() const { return FPresentation; }

  // Sends a record on the secured link; false when there is none.
  bool Envoyer(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  // Sends bytes as they are (tools that send a raw frame); false when there is no link.
  bool EnvoyerOctets(std::span<const uint8_t> octets);
  // Reads at most this many bytes per second from the server, on this link and the next (0, the default: no limit);
  // load tools play slow readers with it.
  void SetDebitLecture(size_t octetsParSeconde);

  TGestionnaireInvocateursMultiples& GetGestionnaireEvenements() { return FEvenements; }

  // ---- Orders (connection 0: the link) ----
  TCanalOrdres& GetCanalOrdres() override { return FOrdres; }
  std::vector<TypeClientIP> ConnexionsClientes() override { return {}; }
  bool ConnexionLoguee(uint32_t) override { return EstLogue(); }

 protected:
  // Whether the version the server presents is accepted; a refused one raises
  // TEvenementVersionServeurIncompatible and closes the link. Every version by default.
  virtual bool AccepterVersionServeur(const TypeNetVersion& version) { return true; }
  // Whether the server's version was refused on the last link.
  bool VersionRefusee() const { return FVersionRefusee; }

 private:
  struct TImpl;
  void ActiverTcp();
  void DesactiverTcp();
  void SurConnecte(int descripteur);
  void SurEchecConnexion(int32_t code);
  bool SurTrame(std::span<const uint8_t> charge);
  void SurFin(TypeFinLien fin, int32_t code, const std::string& detail);
  void Maintenir();
  void Fermer();
  template <class E>
  void Signaler(const E& evenement) {
    InvocateurEvenement<E>(FEvenements)->Invoquer(evenement);
  }

  TGestionnaireInvocateursMultiples FEvenements;
  TParametresClientTcp FParametres;
  TRechercheUdp FRecherche{FEvenements, this};
  TSurEnregistrement FSurEnregistrement;
  std::shared_ptr<TImpl> FImpl;
  std::shared_ptr<TLienTcp> FLien;
  size_t FDebitLecture = 0;
  std::shared_ptr<TContexteTls> FTls;
  std::optional<TypeOrdrePresentation> FPresentation;
  std::optional<TypeReponseIdentification> FReponseIdentification;
  std::optional<TypeReponseLogin> FReponseLogin;
  TypeModeLogin FModeLogin = ML_Modification;
  uint32_t FDerniereRequete = 0;
  bool FConnexionEnCours = false;
  bool FPret = false;
  bool FVersionRefusee = false;
  uint64_t FMinuterie = 0;
  TCanalOrdres FOrdres;
};

}  // namespace korvo
