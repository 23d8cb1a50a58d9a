// TXiNoteDEleve: the grade of a student for a homework (one per student and homework).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;  // grade form or a special code
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
  friend bool operator==(const TypeNoteDEleve&, const TypeNoteDEleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeNoteDEleve, (), (Ident, Note, NumeroEleve, NumeroDevoir))

class TXiDevoir;
class TXiEleve;

class TXiNoteDEleve_Base : public TXiClientServeur<TypeNoteDEleve> {
  KORVO_CLASSE(TXiNoteDEleve_Base, TXiClientServeur<TypeNoteDEleve>)
 public:
  TXiNoteDEleve_Base(TXiDevoir* AXiDevoir, TXiEleve* AXiEleve);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiDevoir* XiDevoir = nullptr;
  TXiEleve* XiEleve = nullptr;
  TIndex* IndexDevoirEleve = nullptr;  // unique
  TIndex* IndexEleveDevoir = nullptr;
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
  KORVO_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)
 public:
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;
  ~TXiNoteDEleve() override;
  uint32_t TrouverNote(uint32_t ADevoir, uint32_t AEleve);
  std::vector<uint32_t> ChercherParNumeroDevoir(uint32_t ADevoir);
  std::vector<uint32_t> ChercherParNumeroEleve(uint32_t AEleve);
};

}  // namespace korvo
