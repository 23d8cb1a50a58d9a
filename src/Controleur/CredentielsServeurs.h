// TCredentielsServeurs: the service credentials of the data servers, one per data-server GUID. A credential is 32
// random bytes shown once, as 64 hexadecimal digits, when it is issued; the controller keeps only its SHA-256 (a
// high-entropy secret needs no slow hash) in a private file of its data folder, replaced whole at each issue, so
// that issuing a new credential revokes the old one. The file is read again at each check: a credential issued by
// another run of the program counts at once. Main thread only (issuing also runs in the command-line tool).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(CredentielsServeurs, GuidInvalide, "\"%s\" n'est pas un identifiant de serveur de données valide");
KORVO_RS(CredentielsServeurs, EcritureImpossible, "Impossible d'enregistrer les jetons des serveurs dans \"%s\" : %s");
KORVO_RS(CredentielsServeurs, FichierIllisible, "Le fichier des jetons des serveurs \"%s\" est illisible (ligne %d)");

inline constexpr const char* kNomFichierCredentielsServeurs = "jetons-serveurs";

class TCredentielsServeurs {
 public:
  explicit TCredentielsServeurs(std::filesystem::path fichier) : FFichier(std::move(fichier)) {}

  // A new credential for the data server (the GUID in its braced form, any case), replacing its former one.
  // Raises Exception for a malformed GUID or when the file cannot be read or replaced (nothing then changes).
  std::string Emettre(std::string_view guid);
  // Whether the credential is the data server's current one (constant time in the stored digest). False for an
  // unknown server, a malformed GUID, and when the file cannot be read (the failure is journalled).
  bool Verifier(std::string_view guid, std::string_view credentiel) const;

  const std::filesystem::path& Fichier() const { return FFichier; }

 private:
  // GUID (upper-case braced form) -> digest in hexadecimal. Raises on a damaged file; missing: empty.
  std::map<std::string, std::string> Lire() const;

  std::filesystem::path FFichier;
};

// The GUID in the form the records keep ({XXXXXXXX-...}, upper case); empty when the text is not a GUID.
std::string FormeGuidServeur(std::string_view texte);

}  // namespace korvo
