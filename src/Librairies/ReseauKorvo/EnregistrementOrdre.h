// The order record carried by each frame: a 12-byte header (u16 order number, u8 kind, u8 0, u32 request
// identifier, u32 option flags, little-endian) and the order's body in the binary formatter's form (UTF-8). The
// bodies of the transport orders that open and keep a connection: PRESENTATION, MAINTIEN, DECONNEXION and
// COMMUNICATION_PRETE.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "bases/TypesServeur.h"
#include "serialisation/ChainesCourtes.h"

namespace korvo {

class TBinaryFormatter;

// The transport orders.
enum TypeOrdreTransport : uint16_t {
  OT_Presentation = 1,
  OT_Identification = 2,
  OT_Login = 3,
  OT_Delogin = 4,
  OT_Maintien = 5,
  OT_Deconnexion = 6,
  OT_Ordre = 7,
  OT_CommunicationPrete = 8,
};

enum TypeGenreEnregistrement : uint8_t { GEN_Commande, GEN_Requete, GEN_Reponse, GEN_Exception, GEN_Refus };

inline constexpr size_t kTailleEnteteEnregistrement = 12;
// The option bits that travel (exclusive-mode flags 0, 2 and 3); the addressing bits stay on their side.
inline constexpr uint32_t kMasqueOptionsTransmises = 0x0D;
// The protocol that PRESENTATION announces.
inline constexpr uint32_t kVersionProtocole = 1;

struct TypeEnteteEnregistrement {
  uint16_t NumeroOrdre = 0;
  TypeGenreEnregistrement Genre = GEN_Commande;
  uint32_t IdRequete = 0;
  uint32_t Options = 0;
};

// Header then body.
std::vector<uint8_t> EcrireEnregistrement(const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps);
// False when the bytes are shorter than the header, the reserved byte is not 0 or the kind is unknown; the body
// is the rest. Option bits that do not travel are cleared.
bool LireEnregistrement(std::span<const uint8_t> octets, TypeEnteteEnregistrement& entete,
                        std::span<const uint8_t>& corps);

// PRESENTATION, sent by the server as soon as a connection is secured.
struct TypeOrdrePresentation {
  uint32_t Protocole = kVersionProtocole;
  TypeNetVersion VersionServeur;
  std::string NomApplication;
  uint8_t GenreApplication = 0;
  uint8_t GenreProduit = 0;
  uint32_t IdentConnexion = 0;
};
// DECONNEXION: why the server ends the connection, and for how many days the client is refused (0: none).
struct TypeOrdreDeconnexion {
  TypeModeDeconnexionApplicatif Motif = MDA_DeconnexionParAdministrateur;
  int32_t Jours = 0;
};
// COMMUNICATION_PRETE: the connection may carry orders.
struct TypeOrdreCommunicationPrete {
  uint32_t IdentConnexion = 0;
};

// The body that a function writes on a binary formatter (UTF-8).
std::vector<uint8_t> EcrireCorpsOrdre(const std::function<void(TBinaryFormatter&)>& ecrire);
// Reads a body through a function, on a formatter that raises on a short read: false on any read error, or when
// the function answers false.
bool LireCorpsOrdre(std::span<const uint8_t> corps, const std::function<bool(TBinaryFormatter&)>& lire);

std::vector<uint8_t> EcrirePresentation(const TypeOrdrePresentation& ordre);
std::vector<uint8_t> EcrireDeconnexion(const TypeOrdreDeconnexion& ordre);
std::vector<uint8_t> EcrireCommunicationPrete(const TypeOrdreCommunicationPrete& ordre);
// False on a body that is short or holds an invalid value; bytes past the known fields are ignored.
bool LirePresentation(std::span<const uint8_t> corps, TypeOrdrePresentation& ordre);
bool LireDeconnexion(std::span<const uint8_t> corps, TypeOrdreDeconnexion& ordre);
bool LireCommunicationPrete(std::span<const uint8_t> corps, TypeOrdreCommunicationPrete& ordre);

}  // namespace korvo
