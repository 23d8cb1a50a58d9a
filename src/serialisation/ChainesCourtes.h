// Short strings: fixed-capacity text fields of table records (TypeChaineCourte5 … TypeChaineCourte255, UTF-16,
// and their single-byte ANSI forms), with their comparer, serialiser and text form, and TypeNetVersion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {

KORVO_RS(ChainesCourtes, LongueurInvalide,
         "Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d");
KORVO_RS(ChainesCourtes, LongueurInvalideAnsi,
         "Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi");

// The conversions shared by the family. Reading raises when the stored length exceeds the capacity; storing
// cuts the text to the capacity (never in the middle of a surrogate pair) and zeroes the rest.
std::string ChaineCourteVersString(uint16_t longueur, const char16_t* caracteres, int32_t capacite);
void StringVersChaineCourte(uint16_t& longueur, char16_t* caracteres, std::string_view texte, int32_t capacite);
std::string ChaineCourteAnsiVersString(uint8_t longueur, const uint8_t* caracteres, int32_t capacite);
void StringVersChaineCourteAnsi(uint8_t& longueur, uint8_t* caracteres, std::string_view texte, int32_t capacite);

struct TComparerChaineCourte : TComparerDecl {
  static int32_t ComparerChaineCourte(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};
struct TComparerChaineCourteAnsi : TComparerDecl {
  static int32_t ComparerChaineCourteAnsi(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerChaineCourteAnsi; }
};

// Serialisers: the text through the formatter's string writer; a longer text read is cut to the capacity.
struct TAuxSerializerChaineCourte : TSerializerDecl {
  static int32_t SerialiserChaineCourte(int32_t capacite, TypeModeSerialisation mode, void* valeur,
                                        IFormatterTypesSimples* formateur);
  static int32_t SerialiserChaineCourteAnsi(int32_t capacite, TypeModeSerialisation mode, void* valeur,
                                            IFormatterTypesSimples* formateur);
};
template <int N>
struct TSerialisateurChaineCourte : TAuxSerializerChaineCourte {
  static int32_t SerialiserChaineCourte(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
    return TAuxSerializerChaineCourte::SerialiserChaineCourte(N, mode, valeur, f);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};
template <int N>
struct TSerialisateurChaineCourteAnsi : TAuxSerializerChaineCourte {
  static int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
    return TAuxSerializerChaineCourte::SerialiserChaineCourteAnsi(N, mode, valeur, f);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteAnsi; }
};

// Text forms: read with the value's own length as capacity, so they never raise.
struct TAuxStringReprChaineCourte : TStringReprDecl {
  static std::string ToStringRepr(const void* valeur);
};
struct TAuxStringReprChaineCourteAnsi : TStringReprDecl {
  static std::string ToStringRepr(const void* valeur);
};
template <int N>
struct TStringReprChaineCourte : TAuxStringReprChaineCourte {
  static bool FromStrinRepr(void* valeur, std::string_view texte);
};
template <int N>
struct TStringReprChaineCourteAnsi : TAuxStringReprChaineCourteAnsi {
  static bool FromStrinRepr(void* valeur, std::string_view texte);
};

template <int N>
struct TChaineCourteAnsi;

// The wide short string of capacity N: a 16-bit length and N UTF-16 characters, those past the length zero.
template <int N>
struct TChaineCourte {
  static_assert(N > 0 && N <= 65535);
  using DefaultComparer = TComparerChaineCourte;
  using DefaultSerializer = TSerialisateurChaineCourte<N>;
  using DefaultStringRepr = TStringReprChaineCourte<N>;
  static constexpr int32_t Capacite = N;
  static std::string NomType() { return "TypeChaineCourte" + std::to_string(N); }

  uint16_t FLongueur = 0;
  char16_t FCaracteres[N] = {};

  TChaineCourte() = default;
  TChaineCourte(std::string_view texte) { StringVersChaineCourte(FLongueur, FCaracteres, texte, N); }
  TChaineCourte(const std::string& texte) : TChaineCourte(std::string_view(texte)) {}
  TChaineCourte(const char* texte) : TChaineCourte(std::string_view(texte)) {}
  operator std::string() const { return ChaineCourteVersString(FLongueur, FCaracteres, N); }
  std::string Texte() const { return ChaineCourteVersString(FLongueur, FCaracteres, N); }
  // Stores the text of a platform short string (length byte, ANSI characters).
  void DepuisChaineFixeAnsi(const uint8_t* chaineFixe) {
    *this = ChaineCourteAnsiVersString(chaineFixe[0], chaineFixe + 1, 255);
  }

  friend bool operator==(const TChaineCourte& a, const TChaineCourte& b) {
    return std::memcmp(&a, &b, sizeof(TChaineCourte)) == 0;
  }
  friend bool operator==(const TChaineCourte& a, std::string_view b) { return a.Texte() == b; }
  friend bool operator==(const TChaineCourte& a, const std::string& b) { return a.Texte() == b; }
  friend bool operator==(const TChaineCourte& a, const char* b) { return a.Texte() == b; }
  friend std::string operator+(const TChaineCourte& a, std::string_view b) { return a.Texte() + std::string(b); }
  friend std::string operator+(std::string_view a, const TChaineCourte& b) { return std::string(a) + b.Texte(); }
};

// The single-byte short string of capacity N: an 8-bit length and N characters of the ANSI code page.
template <int N>
struct TChaineCourteAnsi {
  static_assert(N > 0 && N <= 255);
  using DefaultComparer = TComparerChaineCourteAnsi;
  using DefaultSerializer = TSerialisateurChaineCourteAnsi<N>;
  using DefaultStringRepr = TStringReprChaineCourteAnsi<N>;
  static constexpr int32_t Capacite = N;
  static std::string NomType() { return "TypeChaineCourte" + std::to_string(N) + "Ansi"; }

  uint8_t FLongueur = 0;
  uint8_t FCaracteres[N] = {};

  TChaineCourteAnsi() = default;
  TChaineCourteAnsi(std::string_view texte) { StringVersChaineCourteAnsi(FLongueur, FCaracteres, texte, N); }
  TChaineCourteAnsi(const std::string& texte) : TChaineCourteAnsi(std::string_view(texte)) {}
  TChaineCourteAnsi(const char* texte) : TChaineCourteAnsi(std::string_view(texte)) {}
  explicit TChaineCourteAnsi(const TChaineCourte<N>& large) : TChaineCourteAnsi(large.Texte()) {}
  operator std::string() const { return ChaineCourteAnsiVersString(FLongueur, FCaracteres, N); }
  std::string Texte() const { return ChaineCourteAnsiVersString(FLongueur, FCaracteres, N); }
  explicit operator TChaineCourte<N>() const { return TChaineCourte<N>(Texte()); }
  // The bytes in the ANSI code page.
  std::string ChaineAnsi() const {
    return std::string(reinterpret_cast<const char*>(FCaracteres), FLongueur <= N ? FLongueur : N);
  }
  void DepuisChaineFixeAnsi(const uint8_t* chaineFixe) {
    *this = ChaineCourteAnsiVersString(chaineFixe[0], chaineFixe + 1, 255);
  }

  friend bool operator==(const TChaineCourteAnsi& a, const TChaineCourteAnsi& b) {
    return std::memcmp(&a, &b, sizeof(TChaineCourteAnsi)) == 0;
  }
  friend bool operator==(const TChaineCourteAnsi& a, std::string_view b) { return a.Texte() == b; }
  friend bool operator==(const TChaineCourteAnsi& a, const std::string& b) { return a.Texte() == b; }
  friend bool operator==(const TChaineCourteAnsi& a, const char* b) { return a.Texte() == b; }
  friend std::string operator+(const TChaineCourteAnsi& a, std::string_view b) { return a.Texte() + std::string(b); }
  friend std::string operator+(std::string_view a, const TChaineCourteAnsi& b) { return std::string(a) + b.Texte(); }
};

template <int N>
bool TStringReprChaineCourte<N>::FromStrinRepr(void* valeur, std::string_view texte) {
  *static_cast<TChaineCourte<N>*>(valeur) = texte;
  return true;
}
template <int N>
bool TStringReprChaineCourteAnsi<N>::FromStrinRepr(void* valeur, std::string_view texte) {
  *static_cast<TChaineCourteAnsi<N>*>(valeur) = texte;
  return true;
}

using TypeChaineCourte5 = TChaineCourte<5>;
using TypeChaineCourte8 = TChaineCourte<8>;
using TypeChaineCourte25 = TChaineCourte<25>;
using TypeChaineCourte30 = TChaineCourte<30>;
using TypeChaineCourte31 = TChaineCourte<31>;
using TypeChaineCourte40 = TChaineCourte<40>;
using TypeChaineCourte50 = TChaineCourte<50>;
using TypeChaineCourte60 = TChaineCourte<60>;
using TypeChaineCourte128 = TChaineCourte<128>;
using TypeChaineCourte200 = TChaineCourte<200>;
using TypeChaineCourte255 = TChaineCourte<255>;
using TypeChaineCourte31Ansi = TChaineCourteAnsi<31>;
using TypeChaineCourte40Ansi = TChaineCourteAnsi<40>;
using TypeChaineCourte50Ansi = TChaineCourteAnsi<50>;
using TypeChaineCourte255Ansi = TChaineCourteAnsi<255>;

// The fixed-size stored form of a version (272 bytes).
struct TypeNetVersion {
  TypeNetVersion() = default;
  // The name and the first four numbers (0 for those the version lacks).
  explicit TypeNetVersion(const TypeVersion& version);
  explicit operator TypeVersion() const;

  TypeChaineCourte255Ansi NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
};

BOOST_DESCRIBE_STRUCT(TypeNetVersion, (), (NomApplication, NoVersion, NoSousVersion, NoRelease, NoSousRelease))

static_assert(sizeof(TypeChaineCourte5) == 12 && sizeof(TypeChaineCourte30) == 62 &&
              sizeof(TypeChaineCourte255) == 512);
static_assert(sizeof(TypeChaineCourte31Ansi) == 32 && sizeof(TypeChaineCourte255Ansi) == 256);
static_assert(sizeof(TypeNetVersion) == 272 && offsetof(TypeNetVersion, NoVersion) == 256);

}  // namespace korvo
