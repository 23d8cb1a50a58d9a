// TAssociationStringDouble: texts (compared exactly) to reals, as the special values of the duration fields.
#pragma once

#include <string>

#include "Librairies/Conteneurs/Associations.h"

namespace korvo {

KORVO_ASSOCIATION_BASE(TAssociationStringDouble, std::string, double);

// Texts (compared exactly) to reals; the default value, returned for an absent key, is never stored (-1.0 unless
// given). The release operation is called for each value that leaves the association when ALiberer is set.
class TAssociationStringDouble : public TAssociationStringDouble_BASE {
  KORVO_CLASSE(TAssociationStringDouble, TAssociationStringDouble_BASE)
 public:
  using TAssociationStringDouble_BASE::TAssociationStringDouble_BASE;
  TAssociationStringDouble(bool ACleUnique, bool AIndexValeurs, bool ALiberer, double ADefaut = -1.0)
      : TAssociationStringDouble_BASE(ADefaut, ACleUnique, ALiberer, AIndexValeurs) {}
  ~TAssociationStringDouble() override { Vider(); }
  bool Existe(const std::string& ACle) const { return ContientCle(ACle); }
};

}  // namespace korvo
