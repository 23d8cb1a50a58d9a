// TParametresModificationTraduction: whether the base's overrides of the product's texts are applied.
#pragma once

#include <boost/describe.hpp>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

struct TypeParametresModificationTraduction {
  bool AvecRemplacement = false;
  friend bool operator==(const TypeParametresModificationTraduction&,
                         const TypeParametresModificationTraduction&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresModificationTraduction, (), (AvecRemplacement))

class TParametresModificationTraduction : public TParametresEnregistrement<TypeParametresModificationTraduction> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresModificationTraduction>;
  KORVO_CLASSE(TParametresModificationTraduction, TEnregistrement)
 public:
  TParametresModificationTraduction();
  ~TParametresModificationTraduction() override;
  bool GetAvecRemplacement() const { return FValeurs.AvecRemplacement; }
  void SetAvecRemplacement(bool AValeur) { Changer(FValeurs.AvecRemplacement, AValeur, "AAvecRemplacement"); }
  // Overrides not applied.
  void Reinitialiser() override { RemplacerValeurs({}); }
};

}  // namespace korvo
