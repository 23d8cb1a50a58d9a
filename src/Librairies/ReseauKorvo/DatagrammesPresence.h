// The datagrams of discovery over UDP, little-endian. A presence request (512 bytes, zero-padded): "ZKDP", u8
// version 1, u8 kind 1, u8 seeker kind (TypeGenreProcess), u8 0, 16-byte nonce, application name (ANSI short
// string of 255). A presence signal: "ZKDP", 1, kind 2, responder kind, 0, the request's nonce, u16 TCP port, then
// the host information of a server (TypeEnvoiHostServeur, 402 bytes) or, for a controller, its version and name.
// Every signal is shorter than any request it may answer, and none carries a key, a fingerprint or a password.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bases/TypesServeur.h"
#include "serialisation/ChainesCourtes.h"

namespace korvo {

inline constexpr std::array<uint8_t, 4> kSignaturePresence{'Z', 'K', 'D', 'P'};
inline constexpr uint8_t kVersionPresence = 1;
enum TypeGenreDatagrammePresence : uint8_t {
  GDP_Demande = 1,
  GDP_Signal = 2,
};

using TypeNoncePresence = std::array<uint8_t, 16>;
// The name a controller gives in its signals.
using TypeNomControleurPresence = TChaineCourteAnsi<200>;

// The host information of a server's signal: filled by the server (PortTCP, IdentServeurDonnees) and by its
// host-information callback (the rest).
struct TypeEnvoiHostServeur {
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  uint16_t PortTCP = 0;
  TypeNetVersion VersionBase;
  uint32_t IdentServeurDonnees = 0;
  TypeChaineCourte40Ansi IdentifiantBase;
};

struct TypeDemandePresence {
  TypeGenreProcess GenreDemandeur = GP_Inconnu;
  TypeNoncePresence Nonce{};
  TypeChaineCourte255Ansi NomApplication;
};

struct TypeSignalPresence {
  TypeGenreProcess GenreRepondant = GP_Inconnu;
  TypeNoncePresence Nonce{};
  uint16_t PortTcp = 0;
  // A controller's signal carries its version and name; any other responder's the host information.
  TypeEnvoiHostServeur InfosHost;
  TypeNetVersion VersionControleur;
  TypeNomControleurPresence NomControleur;
};

// Offsets and sizes.
inline constexpr size_t kTailleEnvoiHostServeur = 402;
inline constexpr size_t kTailleDemandePresence = 512;
inline constexpr size_t kPositionNoncePresence = 8;
inline constexpr size_t kPositionNomApplicationPresence = 24;
inline constexpr size_t kPositionPortTcpPresence = 24;
inline constexpr size_t kPositionCorpsSignalPresence = 26;
inline constexpr size_t kTailleSignalServeur = kPositionCorpsSignalPresence + kTailleEnvoiHostServeur;
inline constexpr size_t kTailleSignalControleur =
    kPositionCorpsSignalPresence + sizeof(TypeNetVersion) + sizeof(TypeNomControleurPresence);
static_assert(kTailleSignalServeur < kTailleDemandePresence && kTailleSignalControleur < kTailleDemandePresence,
              "a signal must stay shorter than the request it answers");

// The 402 bytes of the record; reading answers false when a length byte exceeds its field.
void EcrireEnvoiHostServeur(const TypeEnvoiHostServeur& infos, std::span<uint8_t, kTailleEnvoiHostServeur> sortie);
bool LireEnvoiHostServeur(std::span<const uint8_t, kTailleEnvoiHostServeur> octets, TypeEnvoiHostServeur& infos);

std::array<uint8_t, kTailleDemandePresence> EcrireDemandePresence(const TypeDemandePresence& demande);
// False unless the bytes are a request: at least 512 bytes (the rest ignored), signature, version, kind, the
// reserved byte 0, a known seeker kind and a name that fits its field.
bool LireDemandePresence(std::span<const uint8_t> octets, TypeDemandePresence& demande);

// Writes the signal into `sortie` and answers its size (kTailleSignalControleur for a controller,
// kTailleSignalServeur for the others).
size_t EcrireSignalPresence(const TypeSignalPresence& signal, std::span<uint8_t, kTailleDemandePresence> sortie);
// False unless the bytes are exactly a signal of the size its responder kind gives.
bool LireSignalPresence(std::span<const uint8_t> octets, TypeSignalPresence& signal);

}  // namespace korvo
