#include "Librairies/LibrairiesKorvo/FenetrePatience.h"

#include <utility>

namespace korvo {

namespace {
TFabriqueFenetrePatience& FabriqueFenetreCourante() {
  static TFabriqueFenetrePatience fabrique;
  return fabrique;
}
}  // namespace

TFabriqueFenetrePatience DefinirFabriqueFenetrePatience(TFabriqueFenetrePatience AFabrique) {
  return std::exchange(FabriqueFenetreCourante(), std::move(AFabrique));
}

TRef<IFenetrePatience> CreerFenetrePatience(const std::string& ACaption) {
  TRef<IFenetrePatience> fenetre =
      FabriqueFenetreCourante() ? FabriqueFenetreCourante()(ACaption) : TRef<IFenetrePatience>();
  if (!fenetre) fenetre = TRef<IFenetrePatience>(CreerRef<TFenetrePatienceSansAffichage>());
  fenetre->SetCaption(ACaption);
  return fenetre;
}

}  // namespace korvo
