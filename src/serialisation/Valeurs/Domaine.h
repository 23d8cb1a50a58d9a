// TypeDomaine: the set of weeks 1..52 of a school year, eight bytes read as one little-endian 64-bit value whose
// bit w is week w (bit 0, bits 53..63 always clear); its operators, text form "[1..3,5]", runs of weeks, its
// handler declarations and its value methods.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/Conteneurs/CompteBits.h"
#include "Librairies/LibrairiesKorvo/MetaInfo.h"
#include "serialisation/Formatter.h"
#include "serialisation/GestionnairesValeurs.h"

namespace korvo {

// Handlers named by the type's attributes: the order of the masked 64-bit values, the text form (no reverse).
struct TComparerDomaine : TComparerDecl {
  // -1, 0 or 1 by the sign of TypeDomaine::Comparer.
  static int32_t ComparerDomaines(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerDomaines; }
};
// The 8 bytes as one signed 64-bit integer through the formatter; read as they come, without masking.
struct TSerializerDomaine {
  static int32_t SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormateur);
  static TSerialiseur_ GetSerialiseur() { return &SerialiserDomaine; }
};
struct TStringReprDomaine : TStringReprDecl {
  static std::string ToStringRepr(const void* valeur);
};

// A week number 1..52.
using TypeIntervalleDomaineHebdomadaire = uint8_t;
// A month rank of the school year 1..13.
using TypeIntervalleDomaineMensuel = uint8_t;

// The seven set bytes of a week set (bit positions 0..55), unmasked.
struct TypeDomaineHebdomadaire {
  std::array<uint8_t, 7> Octets{};
  friend bool operator==(const TypeDomaineHebdomadaire&, const TypeDomaineHebdomadaire&) = default;
};

// Bits 1..52: the weeks of the year.
inline constexpr uint64_t MasqueSemainesValides = 0x001FFFFFFFFFFFFEull;
inline constexpr int32_t NombreSemainesAnnee = 52;

struct TypeDomaine {
  using DefaultComparer = TComparerDomaine;
  using DefaultSerializer = TSerializerDomaine;
  using DefaultStringRepr = TStringReprDomaine;
  static std::string_view NomType() { return "TypeDomaine"; }

  TypeDomaineHebdomadaire FSemaines;
  uint8_t FEmpty = 0;  // filler, always 0

  constexpr TypeDomaine() = default;
  constexpr TypeDomaine(const TypeDomaineHebdomadaire& semaines) : FSemaines(semaines) {}
  operator TypeDomaineHebdomadaire() const { return FSemaines; }

  // The raw 8 bytes as one little-endian 64-bit value, and a set from such a value (stored as it is).
  // On a little-endian machine both are the bytes as they lie (one load or store).
  constexpr uint64_t Valeur() const {
    if constexpr (std::endian::native == std::endian::little) {
      return std::bit_cast<uint64_t>(*this);
    } else {
      uint64_t v = FEmpty;
      for (int i = 6; i >= 0; --i) v = (v << 8) | FSemaines.Octets[static_cast<size_t>(i)];
      return v;
    }
  }
  static constexpr TypeDomaine DepuisValeur(uint64_t valeur) {
    if constexpr (std::endian::native == std::endian::little) {
      return std::bit_cast<TypeDomaine>(valeur);
    } else {
      TypeDomaine d;
      for (size_t i = 0; i < 7; ++i) d.FSemaines.Octets[i] = static_cast<uint8_t>(valeur >> (8 * i));
      d.FEmpty = static_cast<uint8_t>(valeur >> 56);
      return d;
    }
  }
  // The weeks from first to last (nothing when first > last), and one week.
  static TypeDomaine Intervalle(int32_t premiere, int32_t derniere);
  static TypeDomaine Semaine(int32_t semaine) { return Intervalle(semaine, semaine); }

  void Vider();
  // The one test on the raw bytes: stray bits make a set not empty although it holds no week.
  bool EstVide() const;
  // Weeks outside 1..52 are ignored (the storage's other bit positions are never set).
  void AjouterSemaine(int32_t semaine);
  void EnleverSemaine(int32_t semaine);
  bool Contient(int32_t semaine) const;
  void AjouterIntervalle(int32_t semaineDebut, int32_t semaineFin);
  void AjouterDomaine(const TypeDomaine& domaine);
  void EnleverDomaine(const TypeDomaine& domaine);
  void Intersecter(const TypeDomaine& domaine);
  bool EstDisjoint(const TypeDomaine& domaine) const;
  int32_t NombreSemaines() const;
  uint32_t PremiereSemaine() const;
  uint32_t DerniereSemaine() const;
  std::vector<int32_t> ToDynArray() const;
  // "[1..3,5]": runs of two or more weeks as first..last, single weeks alone, "[]" when empty.
  std::string ToString() const;
  // Reads the text form; false on a malformed text or a week outside 1..52 (the weeks read before stay).
  bool FromString(std::string_view chaine);
  // (V(a) and mask) - (V(b) and mask).
  static int64_t Comparer(const TypeDomaine& a, const TypeDomaine& b);

  friend bool operator==(const TypeDomaine& a, const TypeDomaine& b);
  friend bool operator<=(const TypeDomaine& a, const TypeDomaine& b);  // inclusion
  friend bool operator>=(const TypeDomaine& a, const TypeDomaine& b);
  friend TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b);  // union
  friend TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b);  // difference
  friend TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b);  // intersection
};
static_assert(sizeof(TypeDomaine) == 8);

// The set operations, inline: the placement engine runs them in its innermost loops.
constexpr uint64_t BitSemaine(int32_t semaine) {
  return semaine >= 1 && semaine <= NombreSemainesAnnee ? 1ull << semaine : 0;
}
inline bool TypeDomaine::EstVide() const { return Valeur() == 0; }
inline void TypeDomaine::AjouterSemaine(int32_t semaine) { *this = DepuisValeur(Valeur() | BitSemaine(semaine)); }
inline bool TypeDomaine::Contient(int32_t semaine) const { return (Valeur() & BitSemaine(semaine)) != 0; }
inline bool TypeDomaine::EstDisjoint(const TypeDomaine& domaine) const {
  return (Valeur() & domaine.Valeur() & MasqueSemainesValides) == 0;
}
inline int32_t TypeDomaine::NombreSemaines() const { return CompterBits(Valeur() & MasqueSemainesValides); }
inline bool operator==(const TypeDomaine& a, const TypeDomaine& b) {
  return ((a.Valeur() ^ b.Valeur()) & MasqueSemainesValides) == 0;
}
inline bool operator<=(const TypeDomaine& a, const TypeDomaine& b) {
  return (a.Valeur() & ~b.Valeur() & MasqueSemainesValides) == 0;
}
inline bool operator>=(const TypeDomaine& a, const TypeDomaine& b) { return b <= a; }
inline TypeDomaine operator+(const TypeDomaine& a, const TypeDomaine& b) {
  return TypeDomaine::DepuisValeur((a.Valeur() | b.Valeur()) & MasqueSemainesValides);
}
inline TypeDomaine operator-(const TypeDomaine& a, const TypeDomaine& b) {
  return TypeDomaine::DepuisValeur(a.Valeur() & ~b.Valeur() & MasqueSemainesValides);
}
inline TypeDomaine operator*(const TypeDomaine& a, const TypeDomaine& b) {
  return TypeDomaine::DepuisValeur(a.Valeur() & b.Valeur() & MasqueSemainesValides);
}
inline void TypeDomaine::AjouterDomaine(const TypeDomaine& domaine) { *this = *this + domaine; }
inline void TypeDomaine::EnleverDomaine(const TypeDomaine& domaine) { *this = *this - domaine; }
inline void TypeDomaine::Intersecter(const TypeDomaine& domaine) { FSemaines = (*this * domaine).FSemaines; }

using TDomaineDynArray = std::vector<TypeDomaine>;
// One signed integer per week 1..52 (index 0 is week 1).
using TypeIntegerParSemaine = std::array<int32_t, 52>;

// A set of month ranks 1..13 in two bytes (bit m = rank m).
struct TypeDomaineMensuel {
  uint16_t Bits = 0;
  void Ajouter(int32_t rang) {
    if (rang >= 1 && rang <= 13) Bits = static_cast<uint16_t>(Bits | (1u << rang));
  }
  void Enlever(int32_t rang) {
    if (rang >= 1 && rang <= 13) Bits = static_cast<uint16_t>(Bits & ~(1u << rang));
  }
  bool Contient(int32_t rang) const { return rang >= 1 && rang <= 13 && (Bits >> rang) & 1u; }
  friend bool operator==(const TypeDomaineMensuel&, const TypeDomaineMensuel&) = default;
};

inline constexpr TypeDomaine DomaineVide{};
inline constexpr TypeDomaine DomaineAnneeComplete = TypeDomaine::DepuisValeur(MasqueSemainesValides);

int32_t NombreSemainesDomaine(const TypeDomaine& domaine);
uint32_t PremiereSemaineDomaine(const TypeDomaine& domaine);
uint32_t DerniereSemaineDomaine(const TypeDomaine& domaine);
// The first run of consecutive weeks (0, 0 when empty) and whether the set is exactly that run.
void PremierIntervalleDomaine(const TypeDomaine& domaine, uint32_t& premiere, uint32_t& derniere, bool& seulIntervalle);
void PremierIntervalleDomaine(const TypeDomaine& domaine, uint32_t& premiere, uint32_t& derniere);
// One set per maximal run of consecutive weeks, ascending.
TDomaineDynArray DecouperDomaineEnIntervalles(const TypeDomaine& domaine);

// The value methods of week sets.
class TMethodesDomaine_ {
 public:
  TMethodesDomaine_() = delete;
  static constexpr TGUID IID = Guid("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}");

  static void Vider(TypeDomaine& AValeur, bool ALiberer);
  static bool EstValeurNulle(const TypeDomaine& AValeur);
  // The raw values as signed 64-bit integers; the greater first except in mode 1 (the reverse of the sense of
  // the other value methods, kept as the stored orders expect it).
  static int32_t Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int32_t AMode, const void* AParam);
  static void Serialiser(const TypeDomaine& AValeur, IFormatterTypesSimples* AFormateur,
                         TypeClasseFormatSerialisation AFormat);
  static TypeDomaine Deserialiser(IFormatterTypesSimples* AFormateur, TypeClasseFormatSerialisation AFormat);
  // Registered once under "TypeDomaine" and its identifier.
  static TRef<IMetaInfo> DeclarerMetaInfo();
};

}  // namespace korvo
