#include "planning/schema/TableZK_Appreciation.h"

#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"

namespace korvo {

void LibelleGenreAppreciation(uint8_t AGenre, std::string& ATexte) {
  if (AGenre == GAppr_GeneraleBulletin) ATexte = "Générale bulletin";
  if (AGenre == GAppr_ServiceBulletin) ATexte = "Service bulletin";
}

TXiAppreciation_Base::TXiAppreciation_Base(
    TXiEleve* AXiEleve, TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation)
    : XiEleve(AXiEleve), XiRelationPeriodeNotationServiceNotation(AXiRelationPeriodeNotationServiceNotation) {}

TXiAppreciation::~TXiAppreciation() = default;

void TXiAppreciation_Base::ApresConstruction() {
  TXiClientServeur<TypeAppreciation>::ApresConstruction();
  IndexEleveRelation = CreerIndex({"NumeroEleve", "NumeroRelationPeriodeNotationServiceNotation"}, true);
  IndexRelation = CreerIndex({"NumeroRelationPeriodeNotationServiceNotation"}, false);
}

void TXiAppreciation_Base::DeclarerReferencements() {
  TXiClientServeur<TypeAppreciation>::DeclarerReferencements();
  DeclarerReference("NumeroEleve", XiEleve, false);
  DeclarerReference("NumeroRelationPeriodeNotationServiceNotation", XiRelationPeriodeNotationServiceNotation, false);
}

std::vector<uint32_t> TXiAppreciation::ChercherParNumeroEleve(uint32_t AEleve) {
  TypeAppreciation cle;
  cle.NumeroEleve = AEleve;
  return IndexEleveRelation->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiAppreciation::ChercherNumeros(uint32_t ARelation) {
  TypeAppreciation cle;
  cle.NumeroRelationPeriodeNotationServiceNotation = ARelation;
  return IndexRelation->ChercherNumeros(cle).Items();
}

}  // namespace korvo
