// The value forms of the SOAP run time, driven by the type information of the ports' parameters: XML text,
// schema type names, and the writing of a value as an element (encoded with xsi:type, or literal).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "serialisation/InfoType.h"

namespace korvo::soap {

inline constexpr const char* kEspaceXsd = "http://www.w3.org/2001/XMLSchema";
inline constexpr const char* kEspaceXsi = "http://www.w3.org/2001/XMLSchema-instance";

enum class TGenreSoap : uint8_t {
  Booleen,
  Entier,
  Naturel,
  Flottant,
  Chaine,
  DateHeure,  // TDateTime, TXSDateTime
  Heure,      // TXSTime
  Enumeration,
  Octets,  // std::vector<uint8_t>, base64
  Tableau,
  Enregistrement,
};

// The form of a type; raises EInvalidOperation for a type that cannot travel.
TGenreSoap GenreSoap(const TInfoType* aType);
// Raises EInvalidOperation, naming the type, when it or a part of it cannot travel.
void VerifierTransportable(const TInfoType* aType);
// The name of a declared type in the schema ("TInfosEtatServeur", "ArrayOfTInfosClient", "ArrayOfString").
std::string NomTypeLocal(const TInfoType* aType);
// The qualified name: "xsd:int", or aPrefixeTypes + ":" + the local name.
std::string NomTypeQualifie(const TInfoType* aType, std::string_view aPrefixeTypes, std::string_view aPrefixeXsd);
// Escapes for text or attribute values; characters XML cannot hold (controls, bad UTF-8) become U+FFFD.
void AjouterTexteXml(std::string& aSortie, std::string_view aTexte, bool aAttribut = false);

// The text of a simple value (not a record, array or byte array).
std::string TexteSimple(const TInfoType* aType, const void* aValeur);
// Reads a simple value from its text; false when it does not read (the value unchanged).
bool LireSimple(const TInfoType* aType, std::string_view aTexte, void* aValeur);
// Base64 (blanks ignored); false when the text is not base64.
bool DepuisBase64(std::string_view aTexte, std::vector<uint8_t>& aOctets);

struct TModeEcritureSoap {
  bool Encode = true;   // xsi:type on every value, SOAP-encoded arrays
  bool Soap12 = false;  // array attributes of SOAP 1.2 encoding
  // Prefixes bound by the envelope.
  std::string_view Types = "ns1";
  std::string_view Xsd = "xsd";
  std::string_view Xsi = "xsi";
  std::string_view Enc = "soapenc";
};
// Writes the value as the element aNom.
void EcrireValeur(std::string& aSortie, std::string_view aNom, const TInfoType* aType, const void* aValeur,
                  const TModeEcritureSoap& aMode);

}  // namespace korvo::soap
