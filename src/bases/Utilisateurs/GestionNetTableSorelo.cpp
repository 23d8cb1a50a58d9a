#include "bases/Utilisateurs/GestionNetTableSorelo.h"

namespace korvo {

TypeMotDePasseChiffre TGestionNetTableSorelo::SecretStocke(const TypeMotDePasseChiffre& motDePasse) {
  if (motDePasse.EstVide() || motDePasse.Forme() != FMP_Reversible || !motDePasse.FormeValide()) return motDePasse;
  return motDePasse.VersScelle();
}

}  // namespace korvo
