// TXiCivilite: the civilities ("M.", "Mme" ...) that people records name by number; a label table.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Civilite_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiCivilite : public TXiCivilite_Base {
  KORVO_CLASSE(TXiCivilite, TXiCivilite_Base)
 public:
  TXiCivilite();
  ~TXiCivilite() override;
  // The first civility whose Nom is ANom, 0 when none.
  uint32_t ChercherParNom(const std::string& ANom);
  // The Nom of civility N, empty when N names no civility.
  std::string GetNom(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
