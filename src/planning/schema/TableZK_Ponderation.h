// TXiPonderation: the weightings of course hours (fractions numerator / denominator, each pair once), with the
// default weighting that new courses take and that cannot be deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypePonderation {
  uint32_t Ident = 0;
  int32_t Numerateur = 0;
  int32_t Denominateur = 0;
  friend bool operator==(const TypePonderation&, const TypePonderation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePonderation, (), (Ident, Numerateur, Denominateur))

class TXiPonderation_Base : public TXiClientServeur<TypePonderation> {
  KORVO_CLASSE(TXiPonderation_Base, TXiClientServeur<TypePonderation>)
 public:
  void ApresConstruction() override;

  TIndex* IndexFraction = nullptr;  // unique
};

class TXiPonderation : public TXiPonderation_Base {
  KORVO_CLASSE(TXiPonderation, TXiPonderation_Base)
 public:
  TXiPonderation();
  ~TXiPonderation() override;
  // The weighting ANumerateur / ADenominateur, 0 when none.
  uint32_t ChercherParFraction(int32_t ANumerateur, int32_t ADenominateur);
  // The default weighting (set by the table's default-row manager; 0 for none).
  uint32_t NumeroPonderationParDefaut = 0;
  bool EstSupprimable(uint32_t ANumero) override { return ANumero == 0 || ANumero != NumeroPonderationParDefaut; }
};

}  // namespace korvo
