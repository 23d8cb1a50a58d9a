// TServeurTcp: the TCP side of a server. It listens, secures each accepted connection with TLS 1.3, presents
// itself (PRESENTATION), keeps the table of its connections (TypeClientIP), answers MAINTIEN, hands the other
// records to its owner (who identifies and logs the connection in and moves it through its states), refuses
// before login every order but IDENTIFICATION, LOGIN, DELOGIN and MAINTIEN, and drops the connections that are
// silent, too slow to secure, stuck inside a frame, send malformed bytes or do not read. Main thread only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/EnregistrementOrdre.h"
#include "Librairies/ReseauKorvo/EvenementsReseau.h"
#include "Librairies/ReseauKorvo/LienTcp.h"
#include "Librairies/ReseauKorvo/VersionProduit.h"
#include "bases/TypesServeur.h"

namespace korvo {

class TContexteTls;

inline constexpr const char* kPortTcpParDefaut = "49500";
// The security event of a malformed exchange (for the black list).
inline constexpr const char* kEvenementEchangeDonnees = "EchangeDonnées";

// Where a connection stands; each state has its largest frame.
enum TypeEtatConnexionTcp : uint8_t {
  ECT_Securisation,  // TLS handshake in progress
  ECT_Presentee,     // PRESENTATION sent; IDENTIFICATION expected
  ECT_Identifiee,    // COMMUNICATION_PRETE sent; LOGIN expected
  ECT_Logue,         // logged in: every order flows
  ECT_NombreEtats,
};
// The largest frame before login.
inline constexpr uint32_t kTailleMaxTrameAvantLogin = 64 * 1024;

struct TParametresServeurTcp {
  std::string NomApplication;
  uint8_t GenreApplication = 0;
  uint8_t GenreProduit = 0;
  // Presented to the clients; a client of another version is refused at identification.
  TypeNetVersion Version = VersionProduit();
  // The system's TCP keep-alive on each connection (the server's own silence limit applies either way).
  bool MaintienSysteme = false;
  // A connection that sends nothing for this long between frames is dropped.
  std::chrono::milliseconds DelaiSilence{120'000};
  // Inside a frame: a connection that sends no byte of it for this long is dropped; once the frame has run this long,
  // one whose bytes came slower on average than DebitMinimalTrame is dropped too (a large frame on a slow link goes
  // on as long as its bytes keep coming). Neither is checked while the connection is not read for its own unread
  // output.
  std::chrono::milliseconds DelaiTrame{120'000};
  // Bytes per second.
  size_t DebitMinimalTrame = 4096;
  // A connection not secured within this delay is dropped.
  std::chrono::milliseconds DelaiSecurisation{10'000};
  // A client whose unread output passes this size is dropped.
  size_t TailleMaxFileSortie = size_t{256} << 20;
  // Above this many bytes waiting in its output queue, a connection is not read until the queue drains.
  size_t SeuilLectureSortie = size_t{4} << 20;
  // Payloads of the frames sent longer than this go compressed (kSansCompressionTrame: none; LireSeuilCompressionTrame
  // reads it). Compression saves bytes on slow links and costs time on fast ones; what is received may be either.
  size_t SeuilCompressionTrame = kSeuilCompressionTrame;
  std::array<uint32_t, ECT_NombreEtats> TailleMaxTrame{kTailleMaxTrameAvantLogin, kTailleMaxTrameAvantLogin,
                                                       kTailleMaxTrameAvantLogin, kTailleMaxTrame};
  // Folder of the server's certificate and key (made at first start).
  std::filesystem::path DossierCertificat;
  // Plain TCP instead of TLS, only when listening on a loopback address (tests).
  bool EnClairSurBoucleLocale = false;
};

class TServeurTcp {
 public:
  // A record of a ready connection that this side does not handle itself.
  using TSurEnregistrement = std::function<void(uint32_t identConnexion, const TypeEnteteEnregistrement& entete,
                                                std::span<const uint8_t> corps)>;
  // A security event of a connection (kEvenementEchangeDonnees: a failed TLS handshake, a malformed frame or
  // record, an order out of place).
  using TRapportSecurite = std::function<void(const TypeClientIP& client, const std::string& evenement)>;
  // Admission of an accepted address (IPv4, host order) before anything is read from it.
  using TAutoriserConnexion = std::function<bool(uint32_t adresse)>;

  explicit TServeurTcp(TGestionnaireInvocateursMultiples& evenements, TObjet* emetteur);
  ~TServeurTcp();
  TServeurTcp(const TServeurTcp&) = delete;
  TServeurTcp& operator=(const TServeurTcp&) = delete;

  TParametresServeurTcp& Parametres() { return FParametres; }
  void SetSurEnregistrement(TSurEnregistrement rappel) { FSurEnregistrement = std::move(rappel); }
  void SetRapportSecurite(TRapportSecurite rappel) { FRapportSecurite = std::move(rappel); }
  const TRapportSecurite& GetRapportSecurite() const { return FRapportSecurite; }
  void SetAutoriserConnexion(TAutoriserConnexion rappel) { FAutoriserConnexion = std::move(rappel); }

  // Listens on the address (empty: every address) and the port (a number or a service name; "0" lets the
  // system choose). Raises EErreurActivationDesactivationServeur when the port or address is invalid, the port
  // is taken or the certificate cannot be prepared. Fires TEvenementChangementActivationTcp and
  // GCCC_Initialisation.
  void Activer(const std::string& adresse, const std::string& port);
  // Sends DECONNEXION with the reason to every connection, closes them and stops listening; fires
  // GCCC_Finalisation and TEvenementChangementActivationTcp. Nothing when inactive.
  void Desactiver(TypeModeDeconnexionApplicatif motif);
  bool EstActif() const { return FActif; }
  // The port listened on (known after activation).
  uint16_t PortEcoute() const { return FPortEcoute; }
  // The fingerprint of the certificate served (zeros before the first activation or when plain).
  TypeEmpreinteSha256 EmpreinteCertificat() const;

  std::vector<TypeClientIP> Clients() const;
  // The progress of the stream a connection is sending or receiving (nothing for an unknown connection).
  void DefinirInfosEmissionFichier(uint32_t identConnexion, const TypeInfosEmissionFichier& infos);
  bool LireClient(uint32_t identConnexion, TypeClientIP& client) const;
  // Changes a connection's record through a function (nothing when unknown); fires GCCC_Modification.
  bool ModifierClient(uint32_t identConnexion, const std::function<void(TypeClientIP&)>& modification);
  size_t NombreConnexions() const { return FConnexions.size(); }

  // Sends a record to a presented connection; false when it is unknown.
  bool Envoyer(uint32_t identConnexion, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
  // Sends a whole frame made once for several connections (AjouterTrame); false when the connection is unknown.
  bool EnvoyerTrame(uint32_t identConnexion, std::span<const uint8_t> trame);
  // The same frame shared by several connections, queued without a copy.
  bool EnvoyerTramePartagee(uint32_t identConnexion, const std::shared_ptr<const std::vector<uint8_t>>& trame);
  // Sends DECONNEXION (reason, days) and closes once it is written; false when the connection is unknown.
  bool Deconnecter(uint32_t identConnexion, TypeModeDeconnexionApplicatif mode, int32_t jours = 0);
  // Closes once what is queued is written; false when the connection is unknown.
  bool Fermer(uint32_t identConnexion);
  // Closes a connection that sent an order out of place: journal line, "EchangeDonnées" report, no answer.
  bool RejeterEchange(uint32_t identConnexion, const std::string& detail);
  // Moves a connection to a state (its largest frame follows).
  void DefinirEtat(uint32_t identConnexion, TypeEtatConnexionTcp etat);
  TypeEtatConnexionTcp Etat(uint32_t identConnexion) const;

 private:
  struct TConnexion;
  struct TImpl;
  void Accepter();
  void SurAcceptation(int descripteur, uint32_t adresse, uint16_t port);
  void SurSecurise(uint32_t ident);
  bool SurTrame(uint32_t ident, std::span<const uint8_t> charge);
  void SurFin(uint32_t ident, TypeFinLien fin, int32_t code, const std::string& detail);
  void Surveiller();
  void Signaler(TypeGenreChangementClientsConnectes changement, const std::vector<TypeInfosConnexion>& infos);
  void Rejeter(TConnexion& connexion, const std::string& detail);

  TGestionnaireInvocateursMultiples& FEvenements;
  TObjet* FEmetteur;
  TParametresServeurTcp FParametres;
  TSurEnregistrement FSurEnregistrement;
  TRapportSecurite FRapportSecurite;
  TAutoriserConnexion FAutoriserConnexion;
  std::shared_ptr<TImpl> FImpl;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  std::shared_ptr<TContexteTls> FTls;
  std::map<uint32_t, TConnexion> FConnexions;
  bool FActif = false;
  bool FEnClair = false;
  uint16_t FPortEcoute = 0;
  uint64_t FMinuterie = 0;
};

// The next connection identifier of the process (from 1, never reused); 0 once they are all spent.
uint32_t NouvelIdentConnexion();

}  // namespace korvo
