#include "Librairies/DialoguesKorvo/ReglesPuceTitre.h"

#include <algorithm>

namespace korvo {

TGeometriePuceTitre GeometriePuceTitre(const TMesuresPuceTitre& AMesures) {
  TGeometriePuceTitre g;
  g.Hauteur = AMesures.VertAutoSize ? std::max(AMesures.HauteurPuce, AMesures.HauteurTexte) + 3 : AMesures.Hauteur;
  const int milieu = g.Hauteur - AMesures.HauteurTexte / 2;
  const int hautPuce = milieu - AMesures.HauteurPuce / 2;
  const int basTrait = g.Hauteur - 3;
  const int hautTrait = basTrait - std::max(0, AMesures.LargeurTrait);
  if (!AMesures.DroiteAGauche) {
    g.Puce = {0, hautPuce, AMesures.LargeurPuce, hautPuce + AMesures.HauteurPuce};
    const int gauche = AMesures.LargeurPuce + 6;
    g.Texte = {gauche, g.Hauteur - AMesures.HauteurTexte, gauche + AMesures.LargeurTexte, g.Hauteur};
    g.Trait = {g.Texte.Right + 2, hautTrait, AMesures.Largeur, basTrait};
  } else {
    const int gauchePuce = AMesures.Largeur - AMesures.LargeurPuce - 6;
    g.Puce = {gauchePuce, hautPuce, AMesures.Largeur - 1, hautPuce + AMesures.HauteurPuce};
    g.Texte = {std::max(0, gauchePuce - AMesures.LargeurTexte), g.Hauteur - AMesures.HauteurTexte, gauchePuce,
               g.Hauteur};
    g.Trait = {0, hautTrait, g.Texte.Left - 5, basTrait};
  }
  return g;
}

}  // namespace korvo
