// TypeMotDePasseChiffre: a password or another secret in its stored form (the bytes and the comparison mode), whose
// first byte tells the form: 0 the reversible keystream form (what clients send, read from older values and never
// kept: rewritten as a verifier or sealed), 1 sealed with AES-256-GCM under the installation key (secrets that must
// be read back), 2 a scrypt verifier (passwords that are only checked). An empty value is no password.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "serialisation/InfoType.h"

namespace korvo {

KORVO_RS(MotDePasseChiffre, FormeInconnue, "Mot de passe enregistré sous une forme inconnue");
KORVO_RS(MotDePasseChiffre, DescellementImpossible, "Le secret enregistré ne peut pas être ouvert");
KORVO_RS(MotDePasseChiffre, DerivationImpossible, "Échec du calcul du vérificateur de mot de passe");

enum TypeFormeMotDePasse : uint8_t { FMP_Reversible = 0, FMP_Scelle = 1, FMP_Verificateur = 2 };

// The fixed cost of a verifier (its form byte says it, never the stored bytes): scrypt N = 2^15, r = 8, p = 1, a
// 16-byte salt, a 32-byte result.
inline constexpr uint64_t kScryptN = uint64_t{1} << 15;
inline constexpr uint32_t kScryptR = 8;
inline constexpr uint32_t kScryptP = 1;
inline constexpr size_t kTailleSelVerificateur = 16;
inline constexpr size_t kTailleVerificateur = 1 + kTailleSelVerificateur + 32;

// Its text form (traces, dumps) is "***" whatever it holds.
struct TStringReprMotDePasseChiffre : TStringReprDecl {
  static std::string ToStringRepr(const void*) { return "***"; }
};

struct TypeMotDePasseChiffre {
  using DefaultStringRepr = TStringReprMotDePasseChiffre;

  std::vector<uint8_t> FValeurChiffree;
  uint32_t FModeComparaison = 0;

  // The reversible form of a clear text (empty: no password), comparison mode 0.
  void Affecter(std::string_view clair);
  // The sealed form under the installation key.
  void AffecterScelle(std::string_view clair);
  // A verifier with a fresh salt (empty: no password).
  void AffecterVerificateur(std::string_view clair);
  void Vider() {
    FValeurChiffree.clear();
    FModeComparaison = 0;
  }

  bool EstVide() const { return FValeurChiffree.empty(); }
  // The form byte; FMP_Reversible for an empty value.
  TypeFormeMotDePasse Forme() const;
  bool EstVerificateur() const { return !EstVide() && FValeurChiffree[0] == FMP_Verificateur; }
  // A form this program writes: empty, reversible, sealed, or a verifier of the right size.
  bool FormeValide() const;

  // The clear value: deciphered or unsealed; empty for a verifier and for an empty value. Raises Exception when the
  // bytes cannot be opened.
  std::string ValeurEnClair() const;
  // Whether the clear text is the password (constant time in the stored value; false for an empty value unless
  // the text is empty too).
  bool Verifier(std::string_view clair) const;
  // Whether both hold the same password: two verifiers by their bytes, a verifier and a readable value by
  // verifying the readable one's clear value, two readable values by their clear values; in constant time.
  bool MemeValeurQue(const TypeMotDePasseChiffre& autre) const;

  // The same password as a verifier (a verifier stays as it is; a fresh salt otherwise), or sealed.
  TypeMotDePasseChiffre VersVerificateur() const;
  TypeMotDePasseChiffre VersScelle() const;

  // Hexadecimal of the bytes then of the 4-byte mode (little-endian); DepuisChaine answers false, the value
  // unchanged, for a text that is not such a form.
  std::string VersChaine() const;
  bool DepuisChaine(std::string_view texte);

  friend bool operator==(const TypeMotDePasseChiffre&, const TypeMotDePasseChiffre&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMotDePasseChiffre, (), (FValeurChiffree, FModeComparaison))

// Helpers of the credential forms, shared with the login.
namespace credentiels {
std::string OctetsEnHexaEtMode(const std::vector<uint8_t>& octets, uint32_t mode);
bool HexaEtModeEnOctets(std::string_view texte, std::vector<uint8_t>& octets, uint32_t& mode);
}  // namespace credentiels

}  // namespace korvo
