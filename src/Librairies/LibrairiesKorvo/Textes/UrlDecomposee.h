// TypeUrlDecomposee: a URL split into scheme, server, port, user, password, path and extra information, and
// the Basic authorisation header.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvo {

class TStringList;

struct TypeUrlDecomposee {
  bool Https = false;
  std::string Protocole;  // the scheme as written, empty when the URL had none
  std::string NomServeur;
  uint16_t PortTcp = 0;
  std::string Identifiant;
  std::string MotDePasse;
  std::string ParamUrl;   // the path
  std::string ExtraInfo;  // query and fragment, from "?" or "#"

  // Any scheme other than https is parsed like http; false for a URL that does not parse.
  bool TrySetUrlComplete(std::string_view url);
  bool TryGetUrlComplete(std::string& url) const;
  // Raise EExceptionWinhttp when the Try forms fail.
  void SetUrlComplete(std::string_view url);
  std::string GetUrlComplete() const;

  // "Authorization: Basic " + Base64 of "Identifiant:MotDePasse" in Windows-1252; empty without Identifiant.
  std::string AutentificationBasique() const;
  // The "&"-separated pieces of the query (up to "#"), undecoded; the list, when given, is cleared first.
  int32_t ExtraireListeParametres(TStringList* liste) const;
};

}  // namespace korvo
