#include "planning/schema/TableZK_RelationAnnulationCoursRessource.h"

#include "planning/schema/TableZK_AnnulationCours.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationAnnulationCoursRessource_Base::TXiRelationAnnulationCoursRessource_Base(
    TXiAnnulationCours* AXiAnnulationCours, TXiRessource* AXiRessource)
    : XiAnnulationCours(AXiAnnulationCours), XiRessource(AXiRessource) {}

TXiRelationAnnulationCoursRessource::~TXiRelationAnnulationCoursRessource() = default;

void TXiRelationAnnulationCoursRessource_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationAnnulationCoursRessource>::ApresConstruction();
  IndexNumeroAnnulationCours = CreerIndex({"NumeroAnnulationCours"}, false);
  IndexAnnulationRessource = CreerIndex({"NumeroAnnulationCours", "NumeroRessource"}, false);
  IndexNumeroRessource = CreerIndex({"NumeroRessource"}, false);
}

void TXiRelationAnnulationCoursRessource_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationAnnulationCoursRessource>::DeclarerReferencements();
  DeclarerReference("NumeroAnnulationCours", XiAnnulationCours, false);
  DeclarerReference("NumeroRessource", XiRessource, false);
}

std::vector<uint32_t> TXiRelationAnnulationCoursRessource::ChercherNumeros(uint32_t AAnnulation) {
  TypeRelationAnnulationCoursRessource cle;
  cle.NumeroAnnulationCours = AAnnulation;
  return IndexAnnulationRessource->ChercherNumeros(cle, 1).Items();
}

std::vector<uint32_t> TXiRelationAnnulationCoursRessource::ChercherParNumeroRessource(uint32_t ARessource) {
  TypeRelationAnnulationCoursRessource cle;
  cle.NumeroRessource = ARessource;
  return IndexNumeroRessource->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiRelationAnnulationCoursRessource::ChercherParAnnulationEtRessource(uint32_t AAnnulation,
                                                                                            uint32_t ARessource) {
  TypeRelationAnnulationCoursRessource cle;
  cle.NumeroAnnulationCours = AAnnulation;
  cle.NumeroRessource = ARessource;
  return IndexAnnulationRessource->ChercherNumeros(cle, 2).Items();
}

uint32_t TXiRelationAnnulationCoursRessource::RelationUnique(uint32_t AAnnulation, uint32_t ARessource) {
  const std::vector<uint32_t> r = ChercherParAnnulationEtRessource(AAnnulation, ARessource);
  return r.size() == 1 ? r[0] : 0;
}

}  // namespace korvo
