#include "planning/schema/CheminRelatif.h"

#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

EExceptionNomFichierInvalide::EExceptionNomFichierInvalide(std::string_view ANom)
    : Exception(Format(CheminRelatif_RS_NomFichierInvalide, {std::string(ANom)})) {}

bool EstNomFichierSimple(std::string_view ANom) {
  if (ANom.empty() || ANom == "." || ANom == "..") return false;
  return ANom.find_first_of(std::string_view("\\/\0", 3)) == std::string_view::npos;
}

std::string CheminRelatifDIdent(uint32_t AIdent, std::string_view ANomFichier) {
  if (!EstNomFichierSimple(ANomFichier)) throw EExceptionNomFichierInvalide(ANomFichier);
  return std::to_string(AIdent) + "\\" + std::string(ANomFichier);
}

}  // namespace korvo
