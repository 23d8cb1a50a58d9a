#include "planning/schema/TableZK_RelationMatieres.h"

#include "planning/schema/TableZK_Matiere.h"

namespace korvo {

TXiRelationMatieres_Base::TXiRelationMatieres_Base(TXiMatiere* AXiMatiere) : XiMatiere(AXiMatiere) {}

TXiRelationMatieres::~TXiRelationMatieres() = default;

void TXiRelationMatieres_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationMatieres>::ApresConstruction();
  IndexMatiere1Matiere2 = CreerIndex({"NumeroMatiere1", "NumeroMatiere2"}, true);
  IndexMatiere2Matiere1 = CreerIndex({"NumeroMatiere2", "NumeroMatiere1"}, false);
}

void TXiRelationMatieres_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationMatieres>::DeclarerReferencements();
  DeclarerReference("NumeroMatiere1", XiMatiere, false);
  DeclarerReference("NumeroMatiere2", XiMatiere, false);
}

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
