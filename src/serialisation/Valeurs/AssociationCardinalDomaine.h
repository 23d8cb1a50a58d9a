// TAssociationCardinalDomaine: the association of unsigned numbers to week sets, whose null value is the empty
// set, with the union and difference of a key's weeks.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/Conteneurs/Associations.h"
#include "serialisation/Valeurs/Domaine.h"
#include "serialisation/Valeurs/SupMethodesDomaine.h"

namespace korvo {

// Week sets as association values: equal sets are equal; otherwise the set holding the lowest week that
// belongs to only one of them sorts first ({1, 9} before {2}).
struct TOrdreDomaineAssociation {
  static int Comparer(const TypeDomaine& a, const TypeDomaine& b) noexcept;
  static bool Egal(const TypeDomaine& a, const TypeDomaine& b) noexcept { return a == b; }
};

KORVO_ASSOCIATION_BASE(TAssociationCardinalDomaine, uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>,
                       TOrdreDomaineAssociation);

// Null value the empty week set; unique keys, value index off.
class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
  KORVO_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
 public:
  using TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE;
  TAssociationCardinalDomaine() : TAssociationCardinalDomaine_BASE(DomaineVide, true, false, false) {}

  // The key's weeks united with ADomaine, stored and answered.
  TypeDomaine AjouterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // The key's weeks less ADomaine, stored (an empty result removes the key) and answered.
  TypeDomaine RetirerDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // Every key's weeks less ADomaine, in ascending key order; the keys left without weeks are removed through the
  // pending removals.
  void EnleverDomaineDeTous(const TypeDomaine& ADomaine);
  // The (key, weeks) entries in ascending key order.
  std::vector<TypeCardinalDomaine> ToArray();
};

extern template class TAssociation<uint32_t, TypeDomaine, TOrdreNaturel<uint32_t>, TOrdreDomaineAssociation>;

}  // namespace korvo
