// Value handlers of types: the built-in comparison routines, the declaration classes that types name through
// their attributes, and the three process-wide registries answering a type's comparer, serialiser and text form.
#pragma once

#include <cstdint>

#include "serialisation/InfoType.h"

namespace korvo {

// The built-in comparison routines; each takes the addresses of two values and answers -1, 0 or 1
// (ComparerReal and the text routines: negative, 0 or positive).
class TBaseComparer {
 public:
  static int32_t ComparerAnsiChar(const void* a, const void* b);
  static int32_t ComparerBoolean(const void* a, const void* b);
  static int32_t ComparerByte(const void* a, const void* b);
  static int32_t ComparerChar(const void* a, const void* b);
  static int32_t ComparerWord(const void* a, const void* b);
  static int32_t ComparerCardinal(const void* a, const void* b);
  static int32_t ComparerInteger(const void* a, const void* b);
  static int32_t ComparerLongInt(const void* a, const void* b);
  static int32_t ComparerInt64(const void* a, const void* b);
  static int32_t ComparerDate(const void* a, const void* b);
  static int32_t ComparerDouble(const void* a, const void* b);
  static int32_t ComparerReal(const void* a, const void* b);
  static int32_t ComparerMois(const void* a, const void* b);
  // std::string values.
  static int32_t ComparerString(const void* a, const void* b);
  static int32_t ComparerTexte(const void* a, const void* b);
  // Length byte then ANSI characters.
  static int32_t ComparerShortString(const void* a, const void* b);
  static int32_t ComparerShortTexte(const void* a, const void* b);
  static int32_t ComparerTObject(const void* a, const void* b);
  static int32_t ComparerTGUID(const void* a, const void* b);
  // std::vector<uint8_t> values.
  static int32_t ComparerBlob(const void* a, const void* b);
};

// The built-in serialisation routines: each writes (mSerialise) or reads (mDeserialise) one value through the
// formatter's pair of the type named, and answers the formatter's count.
class TBaseSerialiseur {
 public:
  static int32_t SerialiserBool(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserChar(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserShortInt(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserSmallInt(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserLongInt(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserInt64(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserInteger(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserByte(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserWord(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserLongWord(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserCardinal(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserSingle(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserDouble(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserExtended(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserReal(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserTDateTime(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  // Reading empties the string first.
  static int32_t SerialiserString(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserTClass(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  static int32_t SerialiserGUID(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
  // A length byte and ANSI characters, written as a string; a longer text read is cut to 255.
  static int32_t SerialiserShortString(TypeModeSerialisation mode, void* valeur, IFormatterTypesSimples* formateur);
};

// Base of the comparer declaration classes: each defines static TComparateur_ GetComparateur().
struct TComparerDecl : TBaseComparer {};

// The registries of handlers by type; answers are computed once per type and cached (a missing answer too).
// Main thread only.
class TInfosGlobalesComparateurs {
 public:
  static TComparateur_ GetComparateur(const TInfoType* type, int32_t taille);
  static int32_t NombreCalculs();  // computations done so far (diagnostics)
};

class TInfosGlobalesSerialiseurs {
 public:
  static TSerialiseur_ GetSerialiseur(const TInfoType* type, int32_t taille);
};

// Base of the serialiser declaration classes: each defines static TSerialiseur_ GetSerialiseur().
struct TSerializerDecl : TBaseSerialiseur {};

class TInfosGlobalesStringRepr {
 public:
  static TClassStringReprDecl GetStringRepr(const TInfoType* type, int32_t taille);
};

}  // namespace korvo
