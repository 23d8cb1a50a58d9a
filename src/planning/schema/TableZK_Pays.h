// TXiPays: the countries that addresses and nationalities name by number (a code, a name, a nationality); a
// label table on the name.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Pays_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiPays : public TXiPays_Base {
  KORVO_CLASSE(TXiPays, TXiPays_Base)
 public:
  TXiPays();
  ~TXiPays() override;
  // The Nom of country N, empty when N names no country.
  std::string GetNom(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
