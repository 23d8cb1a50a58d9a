// TXiModaliteAdmission: the ways students are admitted, that student records name by number; a label table.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeModaliteAdmission {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeModaliteAdmission&, const TypeModaliteAdmission&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeModaliteAdmission, (), (Ident, Libelle))

class TXiModaliteAdmission_Base : public TXiClientServeur<TypeModaliteAdmission> {
  KORVO_CLASSE(TXiModaliteAdmission_Base, TXiClientServeur<TypeModaliteAdmission>)
 public:
  void ApresConstruction() override;

  TIndex* IndexLibelle = nullptr;  // unique
};

class TXiModaliteAdmission : public TXiModaliteAdmission_Base {
  KORVO_CLASSE(TXiModaliteAdmission, TXiModaliteAdmission_Base)
 public:
  TXiModaliteAdmission();
  ~TXiModaliteAdmission() override;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
