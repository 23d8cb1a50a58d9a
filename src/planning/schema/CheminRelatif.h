// The relative path under which a document of an article is filed among the external files: the article's
// identifier, a backslash, then a file name that a client gave; only a plain file name is accepted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

KORVO_RS(CheminRelatif, NomFichierInvalide, "Nom de fichier invalide : « %s »");

// A file name that is not a plain name (empty, ".", "..", or holding "\", "/" or NUL).
class EExceptionNomFichierInvalide : public Exception {
  KORVO_CLASSE(EExceptionNomFichierInvalide, Exception)
 public:
  explicit EExceptionNomFichierInvalide(std::string_view ANom);
};

// True for a name that names a file of one folder and nothing else.
bool EstNomFichierSimple(std::string_view ANom);
// "<AIdent>\<ANomFichier>"; raises EExceptionNomFichierInvalide when the name is not a plain file name.
std::string CheminRelatifDIdent(uint32_t AIdent, std::string_view ANomFichier);

}  // namespace korvo
