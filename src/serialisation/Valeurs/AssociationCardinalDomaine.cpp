#include "serialisation/Valeurs/AssociationCardinalDomaine.h"

namespace korvo {

int TOrdreDomaineAssociation::Comparer(const TypeDomaine& a, const TypeDomaine& b) noexcept {
  const uint64_t va = a.Valeur() & MasqueSemainesValides, vb = b.Valeur() & MasqueSemainesValides;
  const uint64_t difference = va ^ vb;
  if (difference == 0) return 0;
  const uint64_t premiere = difference & (~difference + 1);
  return (va & premiere) ? -1 : 1;
}

TypeDomaine TAssociationCardinalDomaine::AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine resultat = GetValeur(ACle) + ADomaine;
  SetValeur(ACle, resultat);
  return resultat;
}

TypeDomaine TAssociationCardinalDomaine::RetirerDomaine(uint32_t ACle, const TypeDomaine& ADomaine) {
  const TypeDomaine resultat = GetValeur(ACle) - ADomaine;
  SetValeur(ACle, resultat);
  return resultat;
}

void TAssociationCardinalDomaine::EnleverDomaineDeTous(const TypeDomaine& ADomaine) {
  for (const TypeCardinalDomaine& entree : ToArray()) {
    const TypeDomaine reste = entree.Domaine - ADomaine;
    if (reste.EstVide())
      MarquerPourSuppression(entree.Numero, reste);
    else if (reste != entree.Domaine)
      SetValeur(entree.Numero, reste);
  }
  SupprimerMarques();
}

std::vector<TypeCardinalDomaine> TAssociationCardinalDomaine::ToArray() {
  std::vector<TypeCardinalDomaine> entrees;
  entrees.reserve(static_cast<size_t>(Count()));
  uint32_t cle = 0;
  TypeDomaine domaine;
  for (bool encore = Premier(cle, domaine); encore; encore = Suivant(cle, domaine)) {
    TypeCardinalDomaine entree;
    entree.Numero = cle;
    entree.Domaine = domaine;
    entrees.push_back(entree);
  }
  return entrees;
}

template class TAssociation<uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>, TOrdreDomaineAssociation>;

}  // namespace korvo
