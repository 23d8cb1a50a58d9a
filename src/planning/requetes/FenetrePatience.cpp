#include "planning/requetes/FenetrePatience.h"

#include <utility>

namespace korvo {

namespace {
TFabriqueFenetrePatience& Fabrique() {
  static TFabriqueFenetrePatience fabrique;
  return fabrique;
}
}  // namespace

TFabriqueFenetrePatience DefinirFabriqueFenetrePatience(TFabriqueFenetrePatience AFabrique) {
  return std::exchange(Fabrique(), std::move(AFabrique));
}

TRef<IFenetrePatience> CreerFenetrePatience(const std::string& ACaption) {
  TRef<IFenetrePatience> fenetre = Fabrique() ? Fabrique()(ACaption) : TRef<IFenetrePatience>();
  if (!fenetre) fenetre = TRef<IFenetrePatience>(Creer<TFenetrePatienceSansAffichage>());
  fenetre->SetCaption(ACaption);
  return fenetre;
}

}  // namespace korvo
