#include "planning/schema/TableZK_RelationProgrammeRessource.h"

#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationProgrammeRessource::~TXiRelationProgrammeRessource() = default;

std::vector<uint32_t> TXiRelationProgrammeRessource::ChercherParNumeroProgramme(uint32_t AProgramme) {
  TypeRelationProgrammeRessource cle;
  cle.NumeroProgramme = AProgramme;
  return IndexProgrammeIdentRPR->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationProgrammeRessource::ChercherParNumeroMatiere(uint32_t AMatiere) {
  TypeRelationProgrammeRessource cle;
  cle.NumeroMatiere = AMatiere;
  return IndexNumeroMatiere->ChercherNumeros(cle).Items();
}

}  // namespace korvo
