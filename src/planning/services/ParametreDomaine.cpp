#include "planning/services/ParametreDomaine.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

TRef<IParametreDomaine> CreerParametreDomaine(const TypeDomaine& valeur, const std::string& nom) {
  auto* p = Creer<TParametreDomaine>();
  TRef<IParametreDomaine> r(p);
  p->SetNom(nom);
  p->SetValeur(valeur);
  return r;
}

void InitialiserParametreDomaine() {
  UneSeuleFois([] {
    InitialiserParametres();
    RegistrerInterface<IParametreDomaine>();
    DeclarerMetaInfoClasse<TParametreDomaine>();
  });
}

}  // namespace korvo
