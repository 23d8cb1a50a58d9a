#include "serialisation/Valeurs/Type_Administre.h"

namespace korvo {

std::string GenreAdministreEnTexte(TypeGenreAdministre AGenre) {
  return LireChaine(AGenre == Grp ? Type_GenreAdministre_RS_Groupe : Type_GenreAdministre_RS_User);
}

int32_t TComparerAdministre::ComparerAdministre(const void* a, const void* b) {
  const auto& x = *static_cast<const TypeAdministre*>(a);
  const auto& y = *static_cast<const TypeAdministre*>(b);
  if (x.Genre == y.Genre && x.NumeroAdministre == y.NumeroAdministre) return 0;
  if (x.Genre == y.Genre) return x.NumeroAdministre < y.NumeroAdministre ? -1 : 1;
  return x.Genre < y.Genre ? -1 : 1;
}

}  // namespace korvo
