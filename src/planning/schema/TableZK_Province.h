// TXiProvince: the provinces of addresses; a label table on the name.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Province_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiProvince : public TXiProvince_Base {
  KORVO_CLASSE(TXiProvince, TXiProvince_Base)
 public:
  TXiProvince();
  ~TXiProvince() override;
  // The Nom of province N, empty when N names no province.
  std::string GetNom(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
