// The connection strings of the SQL import: ODBC's "key=value;" attributes (a value may be braced, "}}" standing
// for "}"), the refusal of an OLE DB string, and the password's forms: sealed under the installation key in what is
// saved, masked in what is shown or journaled, clear only in memory for the connection.
// Threads: any (the installation key is read under its own rules).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

KORVO_RS(ChaineConnexionSQL, ChaineOleDb,
         "La chaîne de connexion est une chaîne OLE DB (\"Provider=...\"), qui n'est plus reconnue : donnez une "
         "chaîne de connexion ODBC (\"Driver={...};Server=...\" ou \"DSN=...\")");

class TChaineConnexionSQL {
 public:
  using TAttributs = std::vector<std::pair<std::string, std::string>>;

  // The attributes in order; blanks around keys are dropped, an attribute without "=" is kept with an empty value.
  static TAttributs Analyser(std::string_view AChaine);
  // Braces the values that need it.
  static std::string Composer(const TAttributs& AAttributs);
  // Whether the string names an OLE DB provider ("Provider=" key).
  static bool EstChaineOleDb(std::string_view AChaine);
  // Whether the key names the password ("PWD" or "Password", case ignored).
  static bool EstCleMotDePasse(std::string_view ACle);

  // The string as saved: the password sealed under the installation key (unchanged when it has none).
  static std::string Sceller(std::string_view AChaine);
  // The string for the connection: a sealed password opened; one that cannot be opened (another installation's key,
  // damaged bytes) becomes empty, so the connection fails on its own. A clear password stays as it is.
  static std::string Desceller(std::string_view AChaine);
  // The string for messages and journals: the password, sealed or not, as "***".
  static std::string Masquer(std::string_view AChaine);
  // The clear password of the string, empty when none.
  static std::string MotDePasse(std::string_view AChaine);
  // Whether the password of the string is in its sealed form.
  static bool MotDePasseScelle(std::string_view AChaine);
};

}  // namespace korvo
