// Run-time type information of value types (kind, size, record fields, enum names, array shapes, handler
// attributes), built at compile time from the C++ type and from Boost.Describe declarations.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/Guid.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

// The kinds of types, in the platform's order.
enum class TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure
};
std::string_view NomGenreType(TTypeKind genre);

enum class TTypeFlottant : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// mSerialise writes the value, mDeserialise reads into it.
enum TypeModeSerialisation : uint8_t { mSerialise = 0, mDeserialise = 1 };

class IFormatterTypesSimples;
struct TStringReprDeclInfo;
struct TInfoType;

// Handler shapes: a comparison of two values, a serialisation of one value, and a text representation.
using TComparateur_ = int32_t (*)(const void* a, const void* b);
using TSerialiseur_ = int32_t (*)(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
using TClassStringReprDecl = const TStringReprDeclInfo*;
using TFonctionInfoType = const TInfoType* (*)();

// What a TStringReprDecl class gives: the text of a value and the value of a text.
struct TStringReprDeclInfo {
  std::string (*ToStringRepr)(const void* valeur);
  bool (*FromStrinRepr)(void* valeur, std::string_view texte);
};

// One field of a record type: name, offset from the record's start, type.
struct TInfoChampType {
  std::string_view Nom;
  int32_t Offset;
  TFonctionInfoType Type;
};

struct TInfoType {
  std::string Nom;
  TTypeKind Genre = TTypeKind::tkUnknown;
  int32_t Taille = 0;
  bool Signe = false;  // ordinals: signed
  TTypeFlottant TypeFlottant = TTypeFlottant::ftDouble;
  // Attributes of the type's declaration (DefaultComparer, DefaultSerializer, DefaultStringRepr), or null.
  TComparateur_ AttrComparateur = nullptr;
  TSerialiseur_ AttrSerialiseur = nullptr;
  TClassStringReprDecl AttrStringRepr = nullptr;
  std::vector<TInfoChampType> Champs;      // records, in declaration order
  bool ChampsDecrits = false;              // records: the fields are known
  std::vector<std::string_view> NomsEnum;  // enumerations, from the lowest value
  // Enumerations (Boolean included): the lowest and highest ordinals; sets: those of their elements.
  uint32_t OrdinalMin = 0;
  uint32_t OrdinalMax = 0;
  TFonctionInfoType TypeElement = nullptr;               // arrays and dynamic arrays
  int32_t NombreElements = 0;                            // fixed-size arrays
  TFonctionInfoType TypeIndex = nullptr;                 // fixed-size arrays indexed by an enumeration
  TGUID Guid;                                            // interfaces
  std::string (*EnTexte)(const void* valeur) = nullptr;  // the generic value-to-text conversion
  // Value operations of the C++ type: construct a default value in raw storage, destroy it, assign one.
  bool Trivial = false;  // trivially copyable: a byte copy is a copy
  void (*Construire)(void* valeur) = nullptr;
  void (*Detruire)(void* valeur) = nullptr;
  void (*Copier)(const void* source, void* destination) = nullptr;
  // Dynamic arrays (std::vector): count, resize, element address.
  size_t (*NombreVecteur)(const void* valeur) = nullptr;
  void (*RedimensionnerVecteur)(void* valeur, size_t nombre) = nullptr;
  void* (*ElementVecteur)(void* valeur, size_t indice) = nullptr;
  // Interfaces (TRef<I>): the object's IInterface (not counted), and the store of an object as I (false, and
  // nothing stored, when the object lacks I; null clears).
  IInterface* (*VersInconnu)(const void* valeur) = nullptr;
  bool (*DepuisInconnu)(void* valeur, IInterface* objet) = nullptr;
  // Objects (pointers to a TObjet class): the object, and the store of an object (false when not of the class).
  TObjet* (*VersObjet)(const void* valeur) = nullptr;
  bool (*DepuisObjet)(void* valeur, TObjet* objet) = nullptr;
  TClasse ClasseObjet = nullptr;
};

// The type information of T (one shared instance per type).
template <class T>
const TInfoType* InfoType();

// Declaration classes of handlers: a type names them through nested aliases
//   using DefaultComparer = TComparerFoo;     (static TComparateur_ GetComparateur())
//   using DefaultSerializer = TSerializerFoo; (static TSerialiseur_ GetSerialiseur())
//   using DefaultStringRepr = TStringReprFoo; (static std::string ToStringRepr(const void*),
//                                              optional static bool FromStrinRepr(void*, std::string_view))
// or, for a type that cannot be changed, through a specialisation of TAttributsType<T> with the same aliases.
template <class T>
struct TAttributsType {};

class TBaseComparer;
struct TComparerDecl;
struct TSerializerDecl;

struct TStringReprDecl {
  static bool FromStrinRepr(void*, std::string_view) { return false; }
};

// The class reference of a text-representation declaration class.
template <class D>
TClassStringReprDecl ClasseStringRepr() {
  static const TStringReprDeclInfo info{&D::ToStringRepr, &D::FromStrinRepr};
  return &info;
}

// A fixed-size array indexed by an enumeration (Delphi's array[TEnum] of T); E must be described with
// BOOST_DESCRIBE_ENUM and its values must run from 0 without gaps.
template <class E, class T>
struct TTableauEnum;

namespace detail {

template <class E>
constexpr size_t NombreEnum() {
  return boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
}
template <class E>
constexpr bool EnumContigu() {
  bool ok = true;
  size_t i = 0;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (static_cast<size_t>(d.value) != i) ok = false;
    ++i;
  });
  return ok;
}

}  // namespace detail

template <class E, class T>
struct TTableauEnum {
  static_assert(boost::describe::has_describe_enumerators<E>::value, "index enumeration not described");
  static_assert(detail::EnumContigu<E>(), "index enumeration values must run from 0 without gaps");
  static constexpr size_t Nombre = detail::NombreEnum<E>();
  std::array<T, Nombre> Elements{};

  T& operator[](E i) { return Elements[static_cast<size_t>(i)]; }
  const T& operator[](E i) const { return Elements[static_cast<size_t>(i)]; }
  friend bool operator==(const TTableauEnum&, const TTableauEnum&) = default;
};

namespace detail {

std::string NomTypeDemangle(const char* nomMangle);
std::string TexteEntier(int64_t v);
std::string TexteNonSigne(uint64_t v);
std::string TexteFlottant(long double v);
std::string TexteUtf16(const char16_t* texte, size_t longueur);

template <class T>
struct EstTableauStd : std::false_type {};
template <class T, size_t N>
struct EstTableauStd<std::array<T, N>> : std::true_type {
  using Element = T;
  static constexpr size_t Nombre = N;
};
template <class T>
struct EstVector : std::false_type {};
template <class T, class A>
struct EstVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};
template <class T>
struct EstTableauEnum : std::false_type {};
template <class E, class T>
struct EstTableauEnum<TTableauEnum<E, T>> : std::true_type {
  using Element = T;
  using Index = E;
};
template <class T>
struct EstRef : std::false_type {};
template <class I>
struct EstRef<TRef<I>> : std::true_type {
  using Interface = I;
};

template <class T>
concept AvecComparerImbrique = requires {
  T::DefaultComparer::GetComparateur();
};
template <class T>
concept AvecSerializerImbrique = requires {
  T::DefaultSerializer::GetSerialiseur();
};
template <class T>
concept AvecStringReprImbrique = requires {
  typename T::DefaultStringRepr;
};
// TEnsembleOrdinal<E, Min, Max> (serialisation/EnsembleOrdinal.h).
template <class T>
concept EstEnsembleOrdinal = requires {
  typename T::Element;
  T::OrdinalMin;
  T::OrdinalMax;
  T::Taille;
};
std::string TexteEnsemble(const uint8_t* octets, int32_t bas, int32_t min, int32_t max);

template <class T>
concept AvecNomType = requires {
  { T::NomType() } -> std::convertible_to<std::string_view>;
};

template <class T>
void LireAttributs(TInfoType& info) {
  using A = TAttributsType<T>;
  if constexpr (AvecComparerImbrique<A>)
    info.AttrComparateur = A::DefaultComparer::GetComparateur();
  else if constexpr (AvecComparerImbrique<T>)
    info.AttrComparateur = T::DefaultComparer::GetComparateur();
  if constexpr (AvecSerializerImbrique<A>)
    info.AttrSerialiseur = A::DefaultSerializer::GetSerialiseur();
  else if constexpr (AvecSerializerImbrique<T>)
    info.AttrSerialiseur = T::DefaultSerializer::GetSerialiseur();
  if constexpr (AvecStringReprImbrique<A>)
    info.AttrStringRepr = ClasseStringRepr<typename A::DefaultStringRepr>();
  else if constexpr (AvecStringReprImbrique<T>)
    info.AttrStringRepr = ClasseStringRepr<typename T::DefaultStringRepr>();
}

template <class T>
std::string TexteEnum(const void* v) {
  using U = std::underlying_type_t<T>;
  const U valeur = static_cast<U>(*static_cast<const T*>(v));
  const auto& noms = InfoType<T>()->NomsEnum;
  if (valeur >= 0 && static_cast<size_t>(valeur) < noms.size()) return std::string(noms[static_cast<size_t>(valeur)]);
  return TexteEntier(static_cast<int64_t>(valeur));
}

template <class T>
TInfoType Construire() {
  TInfoType info;
  info.Nom = AvecNomType<T> ? std::string() : NomTypeDemangle(typeid(T).name());
  if constexpr (AvecNomType<T>) info.Nom = std::string(T::NomType());
  info.Taille = static_cast<int32_t>(sizeof(T));
  info.Trivial = std::is_trivially_copyable_v<T>;
  if constexpr (std::is_default_constructible_v<T>) info.Construire = [](void* v) { ::new (v) T(); };
  info.Detruire = [](void* v) { static_cast<T*>(v)->~T(); };
  if constexpr (std::is_copy_assignable_v<T>)
    info.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
  LireAttributs<T>(info);
  if constexpr (std::is_same_v<T, bool>) {
    info.Nom = "Boolean";
    info.Genre = TTypeKind::tkEnumeration;
    info.NomsEnum = {"False", "True"};
    info.OrdinalMax = 1;
    info.EnTexte = [](const void* v) { return std::string(*static_cast<const bool*>(v) ? "True" : "False"); };
  } else if constexpr (std::is_same_v<T, char>) {
    info.Nom = "AnsiChar";
    info.Genre = TTypeKind::tkChar;
    info.EnTexte = [](const void* v) { return std::string(1, *static_cast<const char*>(v)); };
  } else if constexpr (std::is_same_v<T, char16_t>) {
    info.Nom = "Char";
    info.Genre = TTypeKind::tkWChar;
    info.EnTexte = [](const void* v) { return TexteUtf16(static_cast<const char16_t*>(v), 1); };
  } else if constexpr (std::is_integral_v<T>) {
    info.Genre = sizeof(T) == 8 ? TTypeKind::tkInt64 : TTypeKind::tkInteger;
    info.Signe = std::is_signed_v<T>;
    info.EnTexte = [](const void* v) {
      const T x = *static_cast<const T*>(v);
      if constexpr (std::is_signed_v<T>)
        return TexteEntier(static_cast<int64_t>(x));
      else
        return TexteNonSigne(static_cast<uint64_t>(x));
    };
  } else if constexpr (std::is_floating_point_v<T>) {
    info.Genre = TTypeKind::tkFloat;
    info.TypeFlottant = sizeof(T) == 4   ? TTypeFlottant::ftSingle
                        : sizeof(T) == 8 ? TTypeFlottant::ftDouble
                                         : TTypeFlottant::ftExtended;
    info.EnTexte = [](const void* v) { return TexteFlottant(static_cast<long double>(*static_cast<const T*>(v))); };
  } else if constexpr (std::is_enum_v<T>) {
    info.Genre = TTypeKind::tkEnumeration;
    info.Signe = std::is_signed_v<std::underlying_type_t<T>>;
    // The formatters check an ordinal against its type's bounds and the text forms write its name: both come
    // from the description.
    static_assert(boost::describe::has_describe_enumerators<T>::value,
                  "an enumeration with run-time information must be described with BOOST_DESCRIBE_ENUM");
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      static_assert(EnumContigu<T>(), "enumeration values must run from 0 without gaps");
      static_assert(NombreEnum<T>() > 0, "an enumeration has at least one value");
      boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
          [&](auto d) { info.NomsEnum.push_back(d.name); });
      info.OrdinalMax = static_cast<uint32_t>(NombreEnum<T>() - 1);
    }
    info.EnTexte = &TexteEnum<T>;
  } else if constexpr (std::is_same_v<T, std::string>) {
    info.Nom = "string";
    info.Genre = TTypeKind::tkUString;
    info.EnTexte = [](const void* v) { return *static_cast<const std::string*>(v); };
  } else if constexpr (std::is_same_v<T, std::u16string>) {
    info.Nom = "WideString";
    info.Genre = TTypeKind::tkWString;
    info.EnTexte = [](const void* v) {
      const auto& s = *static_cast<const std::u16string*>(v);
      return TexteUtf16(s.data(), s.size());
    };
  } else if constexpr (std::is_same_v<T, TGUID>) {
    info.Nom = "TGUID";
    info.Genre = TTypeKind::tkRecord;
    info.EnTexte = [](const void* v) { return static_cast<const TGUID*>(v)->EnChaine(); };
  } else if constexpr (std::is_same_v<T, TDateTime>) {
    static_assert(sizeof(TDateTime) == sizeof(double));
    info.Nom = "TDateTime";
    info.Genre = TTypeKind::tkFloat;
    info.EnTexte = [](const void* v) { return TexteFlottant(static_cast<const TDateTime*>(v)->Valeur()); };
  } else if constexpr (std::is_same_v<T, TClasse>) {
    info.Nom = "TClass";
    info.Genre = TTypeKind::tkClassRef;
    info.EnTexte = [](const void* v) {
      TClasse c = *static_cast<const TClasse*>(v);
      return c ? std::string(c->Nom) : std::string("(nil)");
    };
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<TObjet, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    using C = std::remove_cv_t<std::remove_pointer_t<T>>;
    info.Genre = TTypeKind::tkClass;
    info.ClasseObjet = C::ClasseStatique();
    info.VersObjet = [](const void* v) -> TObjet* { return const_cast<C*>(*static_cast<const T*>(v)); };
    info.DepuisObjet = [](void* v, TObjet* o) {
      C* c = dynamic_cast<C*>(o);
      if (o && !c) return false;
      *static_cast<C**>(v) = c;
      return true;
    };
    info.EnTexte = [](const void* v) {
      const TObjet* o = *static_cast<const TObjet* const*>(v);
      return o ? "(" + std::string(o->NomClasse()) + ")" : std::string("(empty)");
    };
  } else if constexpr (EstRef<T>::value) {
    using I = typename EstRef<T>::Interface;
    info.Nom = std::string(I::NomInterface);
    info.Genre = TTypeKind::tkInterface;
    info.Guid = I::IID;
    info.VersInconnu = [](const void* v) -> IInterface* { return static_cast<const T*>(v)->get(); };
    info.DepuisInconnu = [](void* v, IInterface* o) {
      if (!o) {
        *static_cast<T*>(v) = nullptr;
        return true;
      }
      TRef<I> r = Supports<I>(o);
      if (!r) return false;
      *static_cast<T*>(v) = std::move(r);
      return true;
    };
    info.EnTexte = [](const void* v) {
      return static_cast<const T*>(v)->get() ? std::string("(interface)") : std::string("(empty)");
    };
  } else if constexpr (EstTableauStd<T>::value || EstTableauEnum<T>::value) {
    using Tr = std::conditional_t<EstTableauStd<T>::value, EstTableauStd<T>, EstTableauEnum<T>>;
    using El = typename Tr::Element;
    static_assert(sizeof(T) == sizeof(El) * (sizeof(T) / sizeof(El)));
    info.Genre = TTypeKind::tkArray;
    info.TypeElement = &InfoType<El>;
    info.NombreElements = static_cast<int32_t>(sizeof(T) / sizeof(El));
    if constexpr (EstTableauEnum<T>::value) info.TypeIndex = &InfoType<typename Tr::Index>;
    info.EnTexte = [](const void*) { return std::string("(array)"); };
  } else if constexpr (EstEnsembleOrdinal<T>) {
    static_assert(sizeof(T) == T::Taille, "a set is its bytes");
    info.Genre = TTypeKind::tkSet;
    info.TypeElement = &InfoType<typename T::Element>;
    info.OrdinalMin = static_cast<uint32_t>(T::OrdinalMin);
    info.OrdinalMax = static_cast<uint32_t>(T::OrdinalMax);
    info.EnTexte = [](const void* v) {
      return TexteEnsemble(static_cast<const uint8_t*>(v), T::Bas, T::OrdinalMin, T::OrdinalMax);
    };
  } else if constexpr (EstVector<T>::value) {
    using El = typename EstVector<T>::Element;
    static_assert(!std::is_same_v<El, bool>, "std::vector<bool> has no element addresses: use std::vector<uint8_t>");
    info.Genre = TTypeKind::tkDynArray;
    info.TypeElement = &InfoType<El>;
    info.NombreVecteur = [](const void* v) { return static_cast<const T*>(v)->size(); };
    info.RedimensionnerVecteur = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
    info.ElementVecteur = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    info.EnTexte = [](const void*) { return std::string("(dynamic array)"); };
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    static_assert(std::is_default_constructible_v<T>, "a described record must be default-constructible");
    info.Genre = TTypeKind::tkRecord;
    info.ChampsDecrits = true;
    const T modele{};
    using Membres =
        boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Membres>([&](auto d) {
      using TypeChamp = std::remove_cvref_t<decltype(modele.*d.pointer)>;
      const auto offset = reinterpret_cast<const char*>(&(modele.*d.pointer)) - reinterpret_cast<const char*>(&modele);
      info.Champs.push_back({d.name, static_cast<int32_t>(offset), &InfoType<TypeChamp>});
    });
    info.EnTexte = [](const void*) { return std::string("(record)"); };
  } else if constexpr (std::is_class_v<T> &&
                       (AvecComparerImbrique<T> || AvecSerializerImbrique<T> || AvecStringReprImbrique<T> ||
                        AvecComparerImbrique<TAttributsType<T>> || AvecSerializerImbrique<TAttributsType<T>>)) {
    // A record known by its attributes only (its fields are not described).
    info.Genre = TTypeKind::tkRecord;
    info.EnTexte = [](const void*) { return std::string("(record)"); };
  } else {
    static_assert(sizeof(T) == 0,
                  "type without run-time information: describe it with BOOST_DESCRIBE_STRUCT or BOOST_DESCRIBE_ENUM");
  }
  return info;
}

}  // namespace detail

template <class T>
const TInfoType* InfoType() {
  using U = std::remove_cvref_t<T>;
  if constexpr (!std::is_same_v<U, T>) {
    return InfoType<U>();
  } else {
    static const TInfoType info = detail::Construire<U>();
    return &info;
  }
}

}  // namespace korvo
