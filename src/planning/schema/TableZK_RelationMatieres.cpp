#include "planning/schema/TableZK_RelationMatieres.h"

#include "planning/schema/TableZK_Matiere.h"

namespace korvo {

TXiRelationMatieres::~TXiRelationMatieres() = default;

uint32_t TXiRelationMatieres::TrouverRelation(uint32_t AMatiere1, uint32_t AMatiere2) {
  TypeRelationMatieres cle;
  cle.NumeroMatiere1 = AMatiere1;
  cle.NumeroMatiere2 = AMatiere2;
  return IndexMatiere1Matiere2->ChercherPremier(cle);
}

std::vector<uint32_t> TXiRelationMatieres::ChercherParNumeroMatiere1(uint32_t AMatiere) {
  TypeRelationMatieres cle;
  cle.NumeroMatiere1 = AMatiere;
  return IndexMatiere1Matiere2->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationMatieres::ListeMatieresIncompatibles(uint32_t AMatiere) {
  std::vector<uint32_t> r;
  const TypeMatiere* matiere = XiMatiere ? XiMatiere->Contenu(AMatiere) : nullptr;
  if (!matiere) return r;
  const bool sansMaximum = matiere->MaxHeuresJour == 0;
  for (uint32_t n : ChercherParNumeroMatiere1(AMatiere)) {
    const uint32_t autre = Contenu(n)->NumeroMatiere2;
    if (autre != AMatiere || sansMaximum) r.push_back(autre);
  }
  return r;
}

}  // namespace korvo
