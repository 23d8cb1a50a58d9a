// The registry layer: two trees of keys (the current user's and the machine's) holding named string values,
// each persisted as one file under its configuration folder and replaced atomically on every write. Key
// paths keep their "\"-separated form ("Software\Korvo\<application>\<major.minor>\Session"); key and value
// names compare without regard to ASCII case, as the registry does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace korvo::plateforme {

enum class TRacineRegistre : uint8_t { UtilisateurCourant, Machine };

enum class TResultatRegistre : uint8_t {
  Ok,
  CleAbsente,     // reading: the key does not exist
  ValeurAbsente,  // reading: the key has no such value
  Echec,          // writing: the file could not be read or replaced
};

// "registre" under DossierConfigurationUtilisateur() or DossierConfigurationMachine().
std::filesystem::path FichierRegistre(TRacineRegistre racine);

// Creates the key (with its parents) when missing and sets the value. Writers of several processes are
// serialised by a lock file beside the registry file. `erreur` receives the system's message on failure.
TResultatRegistre EcrireValeurRegistre(TRacineRegistre racine, std::string_view cle, std::string_view nom,
                                       std::string_view valeur, std::string* erreur = nullptr);
TResultatRegistre LireValeurRegistre(TRacineRegistre racine, std::string_view cle, std::string_view nom,
                                     std::string& valeur);
// The key exists (it was created, or a key below it was).
bool CleRegistreExiste(TRacineRegistre racine, std::string_view cle);

}  // namespace korvo::plateforme
