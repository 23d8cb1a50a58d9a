// The events of the servers and clients of the protocol. Each event is a record of its arguments; its handlers
// have the signature TGestionnaireEvenement<Event> and are added on the multicast invoker that the server's or
// client's manager gives for it (GetInvocateur<TGestionnaireEvenement<Event>>()). Raised on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "bases/TypesServeur.h"
#include "serialisation/ChainesCourtes.h"

namespace korvo {

template <class E>
using TGestionnaireEvenement = void(const E& evenement);

template <class E>
TRef<IInvocateurMultiple<TGestionnaireEvenement<E>>> InvocateurEvenement(TGestionnaireInvocateursMultiples& g) {
  return g.GetInvocateur<TGestionnaireEvenement<E>>();
}

// ---- Server ----

// Before an activation that is not forced; a handler refuses by raising.
struct TEvenementQueryActivation {
  TObjet* Emetteur;
  TContexteActivation& AContexte;
};
// Before a deactivation that is not forced; a handler refuses by raising.
struct TEvenementQueryDesactivation {
  TObjet* Emetteur;
  TContexteDesactivation& AContexte;
};

enum TypeGenreEvenementChangementActivation : uint8_t { ECA_Pre, ECA_Post };
// Brackets every activation and deactivation: ECA_Pre before, ECA_Post after (also after a failure).
struct TEvenementChangementActivation {
  TObjet* Emetteur;
  TypeGenreEvenementChangementActivation AGenre;
  bool AActive;
};
// The TCP side went up or down.
struct TEvenementChangementActivationTcp {
  TObjet* Emetteur;
  bool AActive;
};
// The UDP side (a server's, or a seeker's search) went up or down.
struct TEvenementChangementActivationUdp {
  TObjet* Emetteur;
  bool AActive;
};

enum TypeGenreChangementClientsConnectes : uint8_t {
  GCCC_Initialisation,
  GCCC_Finalisation,
  GCCC_Creation,
  GCCC_Modification,
  GCCC_Suppression,
};
struct TypeInfosConnexion {
  uint32_t IdentConnexion = 0;
  TypeGenreProcess GenreClient = GP_Inconnu;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentServeurSecondaire = 0;
};
// Connections came, changed or went (initialisation and finalisation at activation and deactivation).
struct TEvenementChangementsClientsConnectes {
  TObjet* Emetteur;
  TypeGenreChangementClientsConnectes AChangement;
  const std::vector<TypeInfosConnexion>& AInfosConnexions;
};
// The table of peers seen over UDP changed: on a server the seekers it answered, on a seeker the responders it
// found (records with `Proto` UDP). Creation, modification (a responder's signal changed) and suppression (unseen
// past the forgetting delay); initialisation and finalisation when the UDP side goes up and down.
struct TEvenementChangementClientsPresents {
  TObjet* Emetteur;
  TypeGenreChangementClientsConnectes AChangement;
  const std::vector<TypeClientIP>& AClients;
};

// ---- Identification and login (a server: of one of its connections; a client: of its own connection) ----

// The answer to an identification (TypeResultatIdentification: 0 accepted).
struct TEvenementReponseIdentification {
  TObjet* Emetteur;
  uint32_t IdentConnexion;
  uint8_t ACode;
};
// The outcome of a login's password check (TypeResultatReponseLogin: LoginOk, MotDePasseIncorrect, LoginInconnu).
struct TEvenementReponseAuthentification {
  TObjet* Emetteur;
  uint32_t IdentConnexion;
  uint8_t ACode;
};
// The answer to a login (TypeResultatReponseLogin, the true cause on the server's side) and its mode
// (TypeModeLogin).
struct TEvenementReponseLogin {
  TObjet* Emetteur;
  uint32_t IdentConnexion;
  uint8_t ACode;
  uint8_t AMode;
};
// A logged connection logged out (raised before its record is cleared).
struct TEvenementAnnulationLogin {
  TObjet* Emetteur;
  uint32_t IdentConnexion;
};

// ---- Client ----

// The TCP connection is open (before TLS and presentation).
struct TEvenementConnexionServeur {
  TObjet* Emetteur;
};
// The connection is closed, whatever the cause.
struct TEvenementDeconnexionServeur {
  TObjet* Emetteur;
};
// The server presented itself and the link may carry orders.
struct TEvenementCommunicationTcpPrete {
  TObjet* Emetteur;
  uint32_t IdentConnexion;
};
enum TypeGenreErreurSocket : uint8_t {
  GES_Connexion,  // the server could not be reached
  GES_Securite,   // TLS handshake failed (certificate refused, wrong protocol)
  GES_Lecture,
  GES_Ecriture,
  GES_Delai,  // no answer in time
};
struct TEvenementErreurSocketTCP {
  TObjet* Emetteur;
  TypeGenreErreurSocket Genre;
  int32_t CodeErreur;  // errno, or the TLS library's reason code
};
// The server ended the connection with DECONNEXION.
struct TEvenementDeconnexionApplicatif {
  TObjet* Emetteur;
  TypeModeDeconnexionApplicatif Genre;
  int32_t Jours;
};
// The server speaks another protocol.
struct TEvenementVersionServeurIncompatible {
  TObjet* Emetteur;
  const TypeNetVersion& Version;
  uint32_t Protocole;
};
// A frame or record from the server was malformed; the connection is closed.
struct TEvenementMauvaisFormatEchangeDonnees {
  TObjet* Emetteur;
};

}  // namespace korvo
