// TXiLieu: the places (towns) of addresses and births, each in a country; a label table on the label.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Lieu_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiLieu : public TXiLieu_Base {
  KORVO_CLASSE(TXiLieu, TXiLieu_Base)
 public:
  using TXiLieu_Base::TXiLieu_Base;
  ~TXiLieu() override;
  // The Libelle of place N, empty when N names no place.
  std::string GetLibelle(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
