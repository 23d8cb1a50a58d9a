// TXmlUtilitaireProduit: typed XML values of the web client, an element with "T" (its TypeHttpVariable) and the value
// as text. Readers never raise: a missing or unconvertible value is false with an empty or zero value; a child whose
// "T" is of another type counts as present with an empty value, a child without "T" as absent.
// Threads: touches only the nodes it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "http/clientweb/JSONUtilitaire.h"
#include "serialisation/HttpChaine.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

class TXmlUtilitaireProduit : public TXmlUtilitaire {
 public:
  // Readers' default limits (characters).
  static constexpr int32_t C_TailleMaxString = 1000;

  // ---- Writers: a child ANom of APere, with "T" when AvecType.
  static TNoeudXml CreerVariable(TNoeudXml APere, std::string_view ANom, bool AvecType, std::string_view AValeur,
                                 TypeHttpVariable AType);
  static TNoeudXml CreerString(TNoeudXml APere, std::string_view ANom, std::string_view AValeur);
  static TNoeudXml CreerCardinal(TNoeudXml APere, std::string_view ANom, uint32_t AValeur);
  static TNoeudXml CreerJSON(TNoeudXml APere, std::string_view ANom, std::string_view ATexteJSON);
  static TNoeudXml CreerJSON(TNoeudXml APere, std::string_view ANom, const TJSON& AJSON);

  // ---- Readers.
  // "T" of the child; false when the child or its "T" is missing or not a type.
  static bool GetType(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable& AType);
  // The child's text when its "T" is AType (line breaks CR LF); empty and true for another type; false without the
  // child or without "T".
  static bool GetValeur(TNoeudXml ANoeud, std::string_view ANom, TypeHttpVariable AType, std::string& AValeur);
  static bool GetString(TNoeudXml ANoeud, std::string_view ANom, std::string& AValeur,
                        int32_t ATailleMax = C_TailleMaxString);
  static bool GetCardinal(TNoeudXml ANoeud, std::string_view ANom, uint32_t& AValeur);
  // The text parsed into a JSON object (depth bound of TJSONUtilitaire::Parse); nil on any error.
  static TJSONPtr GetJSON(TNoeudXml ANoeud, std::string_view ANom);
};

}  // namespace korvo
