#include "planning/services/ParametreDomaine.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"

namespace korvo {

TRef<IParametreDomaine> CreerParametreDomaine(const TypeDomaine& valeur, const std::string& nom) {
  TRef<TParametreDomaine> p = CreerRef<TParametreDomaine>();
  p->SetNom(nom);
  p->SetValeur(valeur);
  return p;
}

void InitialiserParametreDomaine() {
  UneSeuleFois([] {
    InitialiserParametres();
    RegistrerInterface<IParametreDomaine>();
    DeclarerMetaInfoClasse<TParametreDomaine>();
  });
}

}  // namespace korvo
