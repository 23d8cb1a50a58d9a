#include "planning/schema/Type_GenresReferences.h"

namespace korvo {

std::string GenreFamillesVersChaine(uint8_t AGenre) {
  return boost::describe::enum_to_string(static_cast<TypeGenreFamilles>(AGenre), "");
}

void LibelleGenreApport(uint8_t AGenre, std::string& ATexte) {
  if (AGenre == ApportCursus) ATexte = "ApportCursus";
  if (AGenre == ApportModule) ATexte = "ApportModule";
}

}  // namespace korvo
