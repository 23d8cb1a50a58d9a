// TypeLoginChiffre: a login in the reversible keystream form (a login is not a secret) with its comparison mode
// (the flags of ComparerChaines: 1 ignores case), which keeps in memory its clear text and its index key.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/InfoType.h"

namespace korvo {

class IFormatterTypesSimples;

// The stored and sent form: the bytes (count, then bytes) and the 4-byte mode; reading recomputes the clear text.
struct TSerialiseurLoginChiffre {
  static int32_t Serialiser(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};
// Its text form is the clear login.
struct TStringReprLoginChiffre : TStringReprDecl {
  static std::string ToStringRepr(const void* valeur);
};

// The mode of the logins of users (case ignored), and the mode under which the login index compares (case and
// accents ignored).
inline constexpr uint32_t kModeLogin = 1;
inline constexpr uint32_t kModeIndexLogin = 3;

class TypeLoginChiffre {
 public:
  using DefaultSerializer = TSerialiseurLoginChiffre;
  using DefaultStringRepr = TStringReprLoginChiffre;

  TypeLoginChiffre() = default;
  // Affecter(clair) with the mode.
  static TypeLoginChiffre De(std::string_view clair, uint32_t mode = kModeLogin);

  // The text without leading and trailing blanks and control characters, enciphered anew; mode 1 (a login);
  // an empty text gives the empty value.
  void Affecter(std::string_view clair);
  void SetModeComparaison(uint32_t mode) { FModeComparaison = mode; }
  // The stored bytes and mode as read or received; bytes that do not decipher give an empty clear text.
  void DepuisOctets(std::vector<uint8_t> octets, uint32_t mode);

  const std::vector<uint8_t>& ValeurChiffree() const { return FValeurChiffree; }
  uint32_t ModeComparaison() const { return FModeComparaison; }
  const std::string& ValeurEnClair() const { return FClair; }
  bool EstVide() const { return FValeurChiffree.empty(); }
  // The key of the login index: the collation key of the clear text with case and accents ignored.
  const std::string& CleIndex() const { return FCle; }

  // -1, 0 or 1: the clear texts under the mode's flags (texts equal byte for byte compare equal at once).
  static int32_t ComparerPourIndex(const TypeLoginChiffre& a, const TypeLoginChiffre& b, uint32_t mode);
  // The clear texts under this value's mode.
  bool MemeValeurQue(const TypeLoginChiffre& autre) const {
    return ComparerPourIndex(*this, autre, FModeComparaison) == 0;
  }

  // Hexadecimal of the bytes then of the 4-byte mode; DepuisChaine answers false, the value unchanged, for a text
  // that is not such a form.
  std::string VersChaine() const;
  bool DepuisChaine(std::string_view texte);

  friend bool operator==(const TypeLoginChiffre& a, const TypeLoginChiffre& b) {
    return a.FValeurChiffree == b.FValeurChiffree && a.FModeComparaison == b.FModeComparaison;
  }

  // Public for the description of the stored form; set them through the operations above.
  std::vector<uint8_t> FValeurChiffree;
  uint32_t FModeComparaison = 0;

 private:
  void Calculer();
  std::string FClair;
  std::string FCle;
};
BOOST_DESCRIBE_STRUCT(TypeLoginChiffre, (), (FValeurChiffree, FModeComparaison))

}  // namespace korvo
