// TXiRelationMatieres: the incompatibilities between subjects (each ordered pair once; a subject may be
// incompatible with itself).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationMatieres {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere1 = 0;
  uint32_t NumeroMatiere2 = 0;  // incompatible with NumeroMatiere1
  friend bool operator==(const TypeRelationMatieres&, const TypeRelationMatieres&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatieres, (), (Ident, NumeroMatiere1, NumeroMatiere2))

class TXiMatiere;

class TXiRelationMatieres_Base : public TXiClientServeur<TypeRelationMatieres> {
  KORVO_CLASSE(TXiRelationMatieres_Base, TXiClientServeur<TypeRelationMatieres>)
 public:
  explicit TXiRelationMatieres_Base(TXiMatiere* AXiMatiere);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiMatiere* XiMatiere = nullptr;
  TIndex* IndexMatiere1Matiere2 = nullptr;  // unique
  TIndex* IndexMatiere2Matiere1 = nullptr;
};

class TXiRelationMatieres : public TXiRelationMatieres_Base {
  KORVO_CLASSE(TXiRelationMatieres, TXiRelationMatieres_Base)
 public:
  using TXiRelationMatieres_Base::TXiRelationMatieres_Base;
  ~TXiRelationMatieres() override;
  uint32_t TrouverRelation(uint32_t AMatiere1, uint32_t AMatiere2);
  std::vector<uint32_t> ChercherParNumeroMatiere1(uint32_t AMatiere);
  // The subjects incompatible with a subject (its relations in that direction, ascending); its relation with
  // itself only when its MaxHeuresJour is 0; empty for a missing subject.
  std::vector<uint32_t> ListeMatieresIncompatibles(uint32_t AMatiere);
};

}  // namespace korvo
