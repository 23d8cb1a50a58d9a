#include "serialisation/GestionnairesValeurs.h"

#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "serialisation/ConversionsTextes.h"
#include "serialisation/Formatter.h"

namespace korvo {

namespace {

template <class T>
int32_t Ordonner(const void* a, const void* b) {
  T x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Year × 12 + month of a date-time (days since 1899-12-30, the whole part towards zero).
int64_t MoisAbsolu(double dateHeure) {
  const int64_t z = static_cast<int64_t>(std::trunc(dateHeure)) - 25569 + 719468;  // days since 0000-03-01
  const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t jourEre = z - ere * 146097;
  const int64_t anneeEre = (jourEre - jourEre / 1460 + jourEre / 36524 - jourEre / 146096) / 365;
  const int64_t jourAnnee = jourEre - (365 * anneeEre + anneeEre / 4 - anneeEre / 100);
  const int64_t mp = (5 * jourAnnee + 2) / 153;
  const int64_t mois = mp < 10 ? mp + 3 : mp - 9;
  const int64_t annee = anneeEre + ere * 400 + (mois <= 2 ? 1 : 0);
  return annee * 12 + mois;
}

int32_t ComparerCourtAnsi(const void* a, const void* b, bool ignorerCasse) {
  const auto* x = static_cast<const uint8_t*>(a);
  const auto* y = static_cast<const uint8_t*>(b);
  return ComparerTextesLocale(AnsiVersUtf8(x + 1, x[0]), AnsiVersUtf8(y + 1, y[0]), ignorerCasse);
}

}  // namespace

int32_t TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return Ordonner<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerBoolean(const void* a, const void* b) { return Ordonner<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerByte(const void* a, const void* b) { return Ordonner<uint8_t>(a, b); }
int32_t TBaseComparer::ComparerChar(const void* a, const void* b) { return Ordonner<uint16_t>(a, b); }
int32_t TBaseComparer::ComparerWord(const void* a, const void* b) { return Ordonner<uint16_t>(a, b); }
int32_t TBaseComparer::ComparerCardinal(const void* a, const void* b) { return Ordonner<uint32_t>(a, b); }
int32_t TBaseComparer::ComparerInteger(const void* a, const void* b) { return Ordonner<int32_t>(a, b); }
int32_t TBaseComparer::ComparerLongInt(const void* a, const void* b) { return Ordonner<int32_t>(a, b); }
int32_t TBaseComparer::ComparerInt64(const void* a, const void* b) { return Ordonner<int64_t>(a, b); }
int32_t TBaseComparer::ComparerDate(const void* a, const void* b) { return Ordonner<double>(a, b); }
int32_t TBaseComparer::ComparerDouble(const void* a, const void* b) { return Ordonner<double>(a, b); }

int32_t TBaseComparer::ComparerReal(const void* a, const void* b) {
  if (std::memcmp(a, b, sizeof(double)) == 0) return 0;
  double x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  const double tolerance = std::max(std::min(std::fabs(x), std::fabs(y)) * 1e-12, 1e-12);
  if (std::fabs(x - y) <= tolerance) return 0;
  return x < y ? -1 : 1;
}

int32_t TBaseComparer::ComparerMois(const void* a, const void* b) {
  double x, y;
  std::memcpy(&x, a, sizeof x);
  std::memcpy(&y, b, sizeof y);
  const int64_t mx = MoisAbsolu(x), my = MoisAbsolu(y);
  return mx < my ? -1 : (mx > my ? 1 : 0);
}

int32_t TBaseComparer::ComparerString(const void* a, const void* b) {
  return ComparerTextesLocale(*static_cast<const std::string*>(a), *static_cast<const std::string*>(b), false);
}
int32_t TBaseComparer::ComparerTexte(const void* a, const void* b) {
  return ComparerTextesLocale(*static_cast<const std::string*>(a), *static_cast<const std::string*>(b), true);
}
int32_t TBaseComparer::ComparerShortString(const void* a, const void* b) { return ComparerCourtAnsi(a, b, false); }
int32_t TBaseComparer::ComparerShortTexte(const void* a, const void* b) { return ComparerCourtAnsi(a, b, true); }

int32_t TBaseComparer::ComparerTObject(const void* a, const void* b) {
  const TObjet* x = *static_cast<const TObjet* const*>(a);
  const TObjet* y = *static_cast<const TObjet* const*>(b);
  const auto ux = reinterpret_cast<uintptr_t>(x), uy = reinterpret_cast<uintptr_t>(y);
  return ux < uy ? -1 : (ux > uy ? 1 : 0);
}

int32_t TBaseComparer::ComparerTGUID(const void* a, const void* b) {
  const int r = std::memcmp(a, b, sizeof(TGUID));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int32_t TBaseComparer::ComparerBlob(const void* a, const void* b) {
  const auto& x = *static_cast<const std::vector<uint8_t>*>(a);
  const auto& y = *static_cast<const std::vector<uint8_t>*>(b);
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  if (x.empty()) return 0;
  const int r = std::memcmp(x.data(), y.data(), x.size());
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

namespace {

template <class T, class Ecrire, class Lire>
int32_t Transferer(TypeModeSerialisation mode, void* valeur, Ecrire ecrire, Lire lire) {
  if (mode == mSerialise) {
    T v;
    std::memcpy(&v, valeur, sizeof v);
    return ecrire(v);
  }
  T v{};
  const int32_t n = lire(v);
  if (n >= 0) std::memcpy(valeur, &v, sizeof v);
  return n;
}

#define KORVO_SERIALISEUR_SIMPLE(Nom, Type, Methode)                                                                \
  int32_t Nom(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {                                \
    return Transferer<Type>(                                                                                        \
        mode, valeur, [f](Type v) { return f->Ecrire##Methode(v); }, [f](Type& v) { return f->Lire##Methode(v); }); \
  }

}  // namespace

KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserBool, bool, Boolean)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserChar, char16_t, Char)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserShortInt, int8_t, ShortInt)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserSmallInt, int16_t, SmallInt)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserLongInt, int32_t, LongInt)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserInt64, int64_t, Int64)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserInteger, int32_t, Integer)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserByte, uint8_t, Byte)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserWord, uint16_t, Word)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserLongWord, uint32_t, LongWord)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserCardinal, uint32_t, Cardinal)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserSingle, float, Single)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserDouble, double, Double)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserExtended, long double, Extended)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserReal, double, Real)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserTDateTime, TDateTime, DateTime)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserTClass, TClasse, Classe)
KORVO_SERIALISEUR_SIMPLE(TBaseSerialiseur::SerialiserGUID, TGUID, Guid)
#undef KORVO_SERIALISEUR_SIMPLE

int32_t TBaseSerialiseur::SerialiserString(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
  auto& texte = *static_cast<std::string*>(valeur);
  if (mode == mSerialise) return f->EcrireString(texte);
  texte.clear();
  return f->LireString(texte);
}

int32_t TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* f) {
  auto* octets = static_cast<uint8_t*>(valeur);
  if (mode == mSerialise) return f->EcrireString(AnsiVersUtf8(octets + 1, octets[0]));
  std::string texte;
  const int32_t n = f->LireString(texte);
  if (n < 0) return n;
  const std::string ansi = Utf8VersAnsi(texte);
  octets[0] = static_cast<uint8_t>(std::min<size_t>(ansi.size(), 255));
  std::memcpy(octets + 1, ansi.data(), octets[0]);
  return n;
}

namespace {

struct TCacheComparateurs {
  std::unordered_map<const TInfoType*, TComparateur_> Entrees;
  int32_t Calculs = 0;
  TCacheComparateurs() {
    Entrees[InfoType<uint32_t>()] = &TBaseComparer::ComparerCardinal;
    Entrees[InfoType<TDateTime>()] = &TBaseComparer::ComparerDate;
    Entrees[InfoType<bool>()] = &TBaseComparer::ComparerBoolean;
    Entrees[InfoType<int32_t>()] = &TBaseComparer::ComparerInteger;
    Entrees[InfoType<double>()] = &TBaseComparer::ComparerReal;
    Entrees[InfoType<uint16_t>()] = &TBaseComparer::ComparerWord;
    Entrees[InfoType<char16_t>()] = &TBaseComparer::ComparerChar;
    Entrees[InfoType<char>()] = &TBaseComparer::ComparerAnsiChar;
    Entrees[InfoType<int64_t>()] = &TBaseComparer::ComparerInt64;
    Entrees[InfoType<TGUID>()] = &TBaseComparer::ComparerTGUID;
  }
};
TCacheComparateurs& CacheComparateurs() {
  static TCacheComparateurs cache;
  return cache;
}

// Enumerations and sets: C++ gives them the size of their underlying type where Delphi packs them in one byte,
// so every ordinal size gets its comparer.
TComparateur_ ComparateurOrdinal(const TInfoType& type, int32_t taille) {
  switch (taille) {
    case 1:
      return &TBaseComparer::ComparerByte;
    case 2:
      return &TBaseComparer::ComparerWord;
    case 4:
      return type.Signe ? &TBaseComparer::ComparerInteger : &TBaseComparer::ComparerCardinal;
    default:
      return nullptr;
  }
}

TComparateur_ CalculerComparateur(const TInfoType& type, int32_t taille) {
  if (type.AttrComparateur) return type.AttrComparateur;
  switch (type.Genre) {
    case TTypeKind::tkInteger:
      switch (taille) {
        case 1:
          return &TBaseComparer::ComparerByte;
        case 2:
          return &TBaseComparer::ComparerWord;
        case 4:
          return &TBaseComparer::ComparerInteger;
        default:
          return nullptr;
      }
    case TTypeKind::tkChar:
      return &TBaseComparer::ComparerAnsiChar;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet:
      return ComparateurOrdinal(type, taille);
    case TTypeKind::tkFloat:
      return taille == 8 ? &TBaseComparer::ComparerReal : nullptr;
    case TTypeKind::tkString:
      return &TBaseComparer::ComparerShortTexte;
    case TTypeKind::tkClass:
      return &TBaseComparer::ComparerTObject;
    case TTypeKind::tkUString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

struct TCacheSerialiseurs {
  std::unordered_map<const TInfoType*, TSerialiseur_> Entrees;
  TCacheSerialiseurs() {
    Entrees[InfoType<uint32_t>()] = &TBaseSerialiseur::SerialiserCardinal;
    Entrees[InfoType<TDateTime>()] = &TBaseSerialiseur::SerialiserTDateTime;
    Entrees[InfoType<bool>()] = &TBaseSerialiseur::SerialiserBool;
    Entrees[InfoType<int32_t>()] = &TBaseSerialiseur::SerialiserInteger;
    Entrees[InfoType<double>()] = &TBaseSerialiseur::SerialiserReal;
    Entrees[InfoType<uint16_t>()] = &TBaseSerialiseur::SerialiserWord;
    Entrees[InfoType<char16_t>()] = &TBaseSerialiseur::SerialiserChar;
    Entrees[InfoType<std::string>()] = &TBaseSerialiseur::SerialiserString;
  }
};
TCacheSerialiseurs& CacheSerialiseurs() {
  static TCacheSerialiseurs cache;
  return cache;
}

// Integers are written in their own width (a 1- or 2-byte field never takes 4 bytes of the record).
TSerialiseur_ CalculerSerialiseur(const TInfoType& type, int32_t taille) {
  if (type.AttrSerialiseur) return type.AttrSerialiseur;
  switch (type.Genre) {
    case TTypeKind::tkInteger:
      switch (taille) {
        case 1:
          return type.Signe ? &TBaseSerialiseur::SerialiserShortInt : &TBaseSerialiseur::SerialiserByte;
        case 2:
          return type.Signe ? &TBaseSerialiseur::SerialiserSmallInt : &TBaseSerialiseur::SerialiserWord;
        case 4:
          return type.Signe ? &TBaseSerialiseur::SerialiserInteger : &TBaseSerialiseur::SerialiserCardinal;
        default:
          return nullptr;
      }
    case TTypeKind::tkChar:
      return &TBaseSerialiseur::SerialiserByte;
    case TTypeKind::tkWChar:
      return &TBaseSerialiseur::SerialiserChar;
    case TTypeKind::tkFloat:
      return taille == 8 ? &TBaseSerialiseur::SerialiserReal
                         : (taille == 4 ? &TBaseSerialiseur::SerialiserSingle : nullptr);
    case TTypeKind::tkString:
      return &TBaseSerialiseur::SerialiserShortString;
    case TTypeKind::tkUString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

}  // namespace

TComparateur_ TInfosGlobalesComparateurs::GetComparateur(const TInfoType* type, int32_t taille) {
  if (!type) return nullptr;
  auto& cache = CacheComparateurs();
  if (auto it = cache.Entrees.find(type); it != cache.Entrees.end()) return it->second;
  ++cache.Calculs;
  return cache.Entrees[type] = CalculerComparateur(*type, taille);
}

int32_t TInfosGlobalesComparateurs::NombreCalculs() { return CacheComparateurs().Calculs; }

TSerialiseur_ TInfosGlobalesSerialiseurs::GetSerialiseur(const TInfoType* type, int32_t taille) {
  if (!type) return nullptr;
  auto& cache = CacheSerialiseurs();
  if (auto it = cache.Entrees.find(type); it != cache.Entrees.end()) return it->second;
  return cache.Entrees[type] = CalculerSerialiseur(*type, taille);
}

TClassStringReprDecl TInfosGlobalesStringRepr::GetStringRepr(const TInfoType* type, int32_t) {
  // Only the attribute gives a text form; the type information already holds it.
  return type ? type->AttrStringRepr : nullptr;
}

}  // namespace korvo
