#include "planning/schema/TableZK_RelationProgrammeRessource.h"

#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Programme.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationProgrammeRessource_Base::TXiRelationProgrammeRessource_Base(TXiMatiere* AXiMatiere,
                                                                       TXiProgramme* AXiProgramme,
                                                                       TXiRessource* AXiRessource)
    : XiMatiere(AXiMatiere), XiProgramme(AXiProgramme), XiRessource(AXiRessource) {}

TXiRelationProgrammeRessource::~TXiRelationProgrammeRessource() = default;

void TXiRelationProgrammeRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationProgrammeRessource>::ApresConstruction();
  IndexProgrammeMatiereIdentRessource =
      CreerIndex({"NumeroProgramme", "NumeroMatiere", "IdentRPR", "NumeroRessource"}, true);
  IndexRessourceProgramme = CreerIndex({"NumeroRessource", "NumeroProgramme"}, false);
  IndexProgrammeIdentRPR = CreerIndex({"NumeroProgramme", "IdentRPR"}, false);
  IndexNumeroMatiere = CreerIndex({"NumeroMatiere"}, false);
  IndexIdentRPR = CreerIndex({"IdentRPR"}, false);
}

void TXiRelationProgrammeRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationProgrammeRessource>::DeclarerReferencements();
  DeclarerReference("NumeroMatiere", XiMatiere, false);
  DeclarerReference("NumeroProgramme", XiProgramme, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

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
