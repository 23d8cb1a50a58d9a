// TParametresNotation: the grading scale of a planning base (marks out of 20 by default).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "planning/schema/ParametresEnregistrement.h"

namespace korvo {

inline constexpr int32_t BaremeNotationParDefaut = 20;

struct TypeParametresNotation {
  int32_t BaremeNotation = BaremeNotationParDefaut;
  friend bool operator==(const TypeParametresNotation&, const TypeParametresNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeParametresNotation, (), (BaremeNotation))

class TParametresNotation : public TParametresEnregistrement<TypeParametresNotation> {
  using TEnregistrement = TParametresEnregistrement<TypeParametresNotation>;
  KORVO_CLASSE(TParametresNotation, TEnregistrement)
 public:
  TParametresNotation();
  ~TParametresNotation() override;
  int32_t GetBaremeNotation() const { return FValeurs.BaremeNotation; }
  void SetBaremeNotation(int32_t AValeur) { Changer(FValeurs.BaremeNotation, AValeur, "ABaremeNotation"); }
  // A scale of 20.
  void Reinitialiser() override { RemplacerValeurs({}); }
};

}  // namespace korvo
