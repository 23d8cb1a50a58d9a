#include "planning/schema/TableZK_RelationParenteCours.h"

#include "planning/schema/TableZK_Cours.h"

namespace korvo {

TXiRelationParenteCours_Base::TXiRelationParenteCours_Base(TXiCours* AXiCours) : XiCours(AXiCours) {}

TXiRelationParenteCours::~TXiRelationParenteCours() = default;

void TXiRelationParenteCours_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationParenteCours>::ApresConstruction();
  IndexPereFils = CreerIndex({"NumeroCoursPere", "NumeroCoursFils"}, false);
  IndexFils = CreerIndex({"NumeroCoursFils"}, true);
}

void TXiRelationParenteCours_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationParenteCours>::DeclarerReferencements();
  DeclarerReference("NumeroCoursFils", XiCours, false);
  DeclarerReference("NumeroCoursPere", XiCours, false);
}

std::vector<uint32_t> TXiRelationParenteCours::ListeCoursFils(uint32_t APere) {
  TypeRelationParenteCours cle;
  cle.NumeroCoursPere = APere;
  std::vector<uint32_t> fils;
  for (uint32_t n : IndexPereFils->ChercherNumeros(cle, 1).Items()) fils.push_back(Contenu(n)->NumeroCoursFils);
  return fils;
}

uint32_t TXiRelationParenteCours::GetCoursPere(uint32_t AFils) {
  TypeRelationParenteCours cle;
  cle.NumeroCoursFils = AFils;
  const uint32_t n = IndexFils->ChercherPremier(cle);
  return n ? Contenu(n)->NumeroCoursPere : 0;
}

}  // namespace korvo
