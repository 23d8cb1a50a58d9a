// TParametreObject: the typed parameter whose value is a serialisable object (counted), written and read as an
// object by the formatter.
#pragma once

#include "serialisation/Parametres.h"

namespace korvo {

struct TMethodesObject : TCustomMethodes {
  using TValeur = TRef<IInterface>;
  static constexpr TGUID IIDParametre = Guid("{0EFE5CD3-C97E-4E1B-B966-5FC10B683F84}");
  static constexpr std::string_view NomInterfaceParametre = "IParametreObject";
  static void Vider(TValeur& v, bool) { v = nullptr; }
  static bool EstValeurNulle(const TValeur& v) { return !v; }
  // The same object or not (by address).
  static int32_t Comparer(const TValeur& a, const TValeur& b, int32_t mode);
  static void Serialiser(const TValeur& v, IFormatter* f, TypeClasseFormatSerialisation format);
  // An object read that does not free itself with its last reference is refused (the value stays null).
  static TValeur Deserialiser(IFormatter* f, TypeClasseFormatSerialisation format);
  static TRef<IMetaInfo> DeclarerMetaInfo();
};

KORVO_PARAMETRE(Object);

// Registers the parameter class and its interface (once).
void InitialiserParametreObject();

}  // namespace korvo
