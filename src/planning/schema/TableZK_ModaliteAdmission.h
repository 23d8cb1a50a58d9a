// TXiModaliteAdmission: the ways students are admitted, that student records name by number; a label table.
#pragma once

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_ModaliteAdmission_Genere.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiModaliteAdmission : public TXiModaliteAdmission_Base {
  KORVO_CLASSE(TXiModaliteAdmission, TXiModaliteAdmission_Base)
 public:
  TXiModaliteAdmission();
  ~TXiModaliteAdmission() override;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
