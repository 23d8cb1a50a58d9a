// The process-wide cryptographic context (OpenSSL 3), platform errors as exceptions, MD5 / SHA-1 / SHA-256
// digests of buffers, texts and streams, and upper-case hexadecimal conversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

struct ossl_lib_ctx_st;

namespace korvo {

KORVO_RS(Cryptographie, FournisseurNonCharge, "Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.");
KORVO_RS(Cryptographie, EchecHachage, "Échec de l'opération de hachage (0x%0:.8x) : %1:s");
KORVO_RS(Cryptographie, TailleHachageIncorrecte, "La valeur de hachage n'a pas la taille attendue");
KORVO_RS(Cryptographie, HexaIncorrect, "Valeur héxadécimale incorrecte");
KORVO_RS(Cryptographie, LectureFlux, "Erreur de lecture du flux");

// The library context of OpenSSL shared by the digests, ciphers and certificates of the process. Opened on first
// use (or by Initialiser at start-up), released at finalisation.
class TSingletonCryptographieMS : public TClasseFinalisable {
 public:
  // Opens the context and its default provider once; raises Cryptographie_RS_FournisseurNonCharge when OpenSSL
  // cannot be initialised. Thread-safe.
  static void Initialiser();
  static ossl_lib_ctx_st* GetContexte();
  // Loads OpenSSL's legacy provider (RC4) into the context, once; raises like Initialiser.
  static void ChargerFournisseurHistorique();

 private:
  static void Finaliser();
};

// Platform errors: the "last error" is the newest entry of OpenSSL's error queue of the thread (the queue is
// then cleared), or errno when the queue is empty. The message is the format applied to the code (argument 0)
// and the library's text for it (argument 1).
// Used as `throw CreerExceptionDerniereErreurWindows(...)`.
Exception CreerExceptionErreurWindows(std::string_view format, uint32_t code);
Exception CreerExceptionErreurWindows(const TChaineRessource& format, uint32_t code);
Exception CreerExceptionDerniereErreurWindows(const TChaineRessource& format);
// Takes the thread's last platform error (and clears OpenSSL's queue).
uint32_t DerniereErreurPlateforme();
std::string MessageErreurPlateforme(uint32_t code);
Exception CreerExceptionHachage(uint32_t code);

// Digest values.
struct TypeEmpreinteMD5 {
  std::array<uint8_t, 16> Valeur{};
  friend bool operator==(const TypeEmpreinteMD5&, const TypeEmpreinteMD5&) = default;
};
using TValeurEmpreinteSha1 = std::array<uint8_t, 20>;
struct TypeEmpreinteSha1 {
  TValeurEmpreinteSha1 Valeur{};
  friend bool operator==(const TypeEmpreinteSha1&, const TypeEmpreinteSha1&) = default;
};
using TypeEmpreinteSha256 = std::array<uint8_t, 32>;

// Hexadecimal with the digits "0123456789ABCDEF", high nibble first.
std::string OctetsEnHexa(const void* octets, size_t n);
// False when the text is not exactly 2 × n characters or holds a character that is not an upper-case digit
// (the bytes decoded before it are already written).
bool TryHexaEnOctets(std::string_view texte, void* octets, size_t n);
// As TryHexaEnOctets; raises EConvertError "Valeur héxadécimale incorrecte".
void HexaEnOctets(std::string_view texte, void* octets, size_t n);
std::string EmpreinteMD5EnHexa(const TypeEmpreinteMD5& empreinte);
TypeEmpreinteMD5 HexaEnEmpreinteMD5(std::string_view texte);
std::string EmpreinteSha1EnHexa(const TypeEmpreinteSha1& empreinte);
std::string EmpreinteSha256EnHexa(const TypeEmpreinteSha256& empreinte);
TypeEmpreinteSha256 HexaEnEmpreinteSha256(std::string_view texte);
bool EmpreintesSha256Egales(const TypeEmpreinteSha256& a, const TypeEmpreinteSha256& b);

// Algorithm identifiers (the numbers CryptoAPI gave them, kept as the names of the digests).
inline constexpr uint32_t CALG_MD5 = 0x8003;
inline constexpr uint32_t CALG_SHA1 = 0x8004;
inline constexpr uint32_t CALG_SHA_256 = 0x800C;

// Hashes the buffer with the algorithm into the result; raises Cryptographie_RS_TailleHachageIncorrecte when the
// digest has not the expected size, CreerExceptionHachage on a failure of the library.
void CalculerEmpreinte(uint32_t algorithme, const void* donnees, size_t taille, size_t tailleEmpreinte, void* resultat);
void CalculerEmpreinteOctets(uint32_t algorithme, const std::vector<uint8_t>& octets, size_t tailleEmpreinte,
                             void* resultat);
void CalculerEmpreinteTexte(uint32_t algorithme, std::string_view texte, size_t tailleEmpreinte, void* resultat);
// Hashes the whole stream: a memory stream in place, any other from its start in blocks of 16,384 bytes (its
// position restored on every way out).
void CalculerEmpreinteFlux(uint32_t algorithme, TStream& flux, size_t tailleEmpreinte, void* resultat);

TypeEmpreinteMD5 CalculerEmpreinteMD5(const void* donnees, size_t taille);
TypeEmpreinteMD5 CalculerEmpreinteMD5Octets(const std::vector<uint8_t>& octets);
TypeEmpreinteMD5 CalculerEmpreinteMD5Texte(std::string_view texte);
TypeEmpreinteMD5 CalculerEmpreinteMD5Flux(TStream& flux);
TypeEmpreinteSha256 CalculerEmpreinteSha256(const void* donnees, size_t taille);
TypeEmpreinteSha256 CalculerEmpreinteSha256Texte(std::string_view texte);

}  // namespace korvo
