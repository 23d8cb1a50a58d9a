// What a port of the SOAP run time declares beside its invocable interface: the date and time values
// (TXSDateTime, TXSTime), the remotable exceptions ("RE…" classes, whose class name and properties travel in a
// fault's detail), the run time's own failures, the invocation options and the SOAP versions.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "serialisation/ExceptionRemotable.h"
#include "serialisation/InfoType.h"

namespace korvo {

KORVO_RS(TypesSoap, ComposantAbsent, "Service indisponible : aucun composant n'implémente %s");

// The invocation options of a port (a 16-bit set): kOptionSoapAvecEspaceDeNoms alone (32) answers rpc/encoded;
// with kOptionSoapDocument (34) the answers and the WSDL are rpc/literal. The reader takes every form.
inline constexpr uint16_t kOptionSoapDocument = 0x0002;
inline constexpr uint16_t kOptionSoapLitteral = 0x0004;
inline constexpr uint16_t kOptionSoapAvecEspaceDeNoms = 0x0020;

enum class TVersionSoap : uint8_t { Soap11, Soap12 };

inline constexpr const char* kEspaceEnveloppeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* kEspaceEnveloppeSoap12 = "http://www.w3.org/2003/05/soap-envelope";
inline constexpr const char* kEspaceEncodageSoap11 = "http://schemas.xmlsoap.org/soap/encoding/";
inline constexpr const char* kEspaceEncodageSoap12 = "http://www.w3.org/2003/05/soap-encoding";

// A date and time of the server's clock (xsd:dateTime; a zone given by the client is read and ignored).
struct TXSDateTime {
  TDateTime Valeur;
  static constexpr std::string_view NomType() { return "TXSDateTime"; }
  friend bool operator==(const TXSDateTime&, const TXSDateTime&) = default;
};
BOOST_DESCRIBE_STRUCT(TXSDateTime, (), (Valeur))

// A time of day, the fraction of a day (xsd:time).
struct TXSTime {
  TDateTime Valeur;
  static constexpr std::string_view NomType() { return "TXSTime"; }
  friend bool operator==(const TXSTime&, const TXSTime&) = default;
};
BOOST_DESCRIBE_STRUCT(TXSTime, (), (Valeur))

// A request the run time cannot serve (not an envelope, unknown port, method or argument, a value that does not
// read, a bound passed): a fault of the sender ("soapenv:Client", "env:Sender").
KORVO_EXCEPTION(ESoapRequeteInvalide, Exception);

// The worker of a port, fetched by its interface's GUID from the extension registry; when nothing is registered
// (or off the main thread) raises the fault naming the interface.
template <class I>
TRef<I> ComposantRequis() {
  TRef<I> composant = GetExtensionInterface<I>();
  if (!composant) throw Exception(Format(TypesSoap_RS_ComposantAbsent, {std::string(I::NomInterface)}));
  return composant;
}

}  // namespace korvo
