#include "planning/schema/TableZK_RelationParenteCours.h"

#include "planning/schema/TableZK_Cours.h"

namespace korvo {

TXiRelationParenteCours::~TXiRelationParenteCours() = default;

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
