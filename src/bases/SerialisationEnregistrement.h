// The stored form of a record: its fields in declaration order, each by its type, with no name, tag or padding
// (nested records by the same rules, sets as their bytes, fixed arrays element by element).
#pragma once

#include "InfoType.h"

namespace korvo {

class IFormatterTypesSimples;

// Writes (mSerialise) or reads (mDeserialise) the value of `type` at `valeur`. Raises Exception for a type that
// has no stored form (interfaces, objects, dynamic arrays).
void SerialiserEnregistrement(TypeModeSerialisation mode, void* valeur, const TInfoType* type,
                              IFormatterTypesSimples* formateur);

}  // namespace korvo
