#include "ServeurGraphique/Demarrage/TraitementDiffereApresSortieSaisie.h"

namespace korvo {

namespace {

std::function<bool()>& Requete() {
  static std::function<bool()> requete;
  return requete;
}

}  // namespace

void SetSaisieOuFichesEnCours(std::function<bool()> requete) { Requete() = std::move(requete); }

bool SaisieOuFichesEnCours() { return Requete() && Requete()(); }

}  // namespace korvo
