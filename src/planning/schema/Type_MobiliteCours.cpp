#include "planning/schema/Type_MobiliteCours.h"

namespace korvo {

TypeListeDomaine RegrouperDomaines(const TypeListeDomaine& AListe) {
  if (AListe.Count() <= 1) return AListe;
  TypeListeDomaine resultat;
  for (TypeDomaine domaine : AListe) {
    const int32_t avant = resultat.Count();
    for (int32_t i = 0; i < avant; ++i) {
      const TypeDomaine ajout = domaine - resultat[i];
      if (ajout.EstVide()) continue;
      resultat.SetValVerifiee(i, resultat[i] + ajout);
      domaine = domaine - ajout;
      if (domaine.EstVide()) break;
    }
    if (!domaine.EstVide()) resultat.Append(domaine);
  }
  return resultat;
}

}  // namespace korvo
