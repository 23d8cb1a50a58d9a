#include "planning/schema/TableZK_RelationProfesseurDiplome.h"

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base(TXiRessource* AXiRessource)
    : XiRessource(AXiRessource) {}

TXiRelationProfesseurDiplome::~TXiRelationProfesseurDiplome() = default;

void TXiRelationProfesseurDiplome_Base::ApresConstruction() {
  TXiClientServeur<TypeRelationProfesseurDiplome>::ApresConstruction();
  IndexProfesseurDiplome = CreerIndex({"NumeroProfesseur", "NumeroDiplome"}, true);
  IndexNumeroDiplome = CreerIndex({"NumeroDiplome"}, false);
}

void TXiRelationProfesseurDiplome_Base::DeclarerReferencements() {
  TXiClientServeur<TypeRelationProfesseurDiplome>::DeclarerReferencements();
  DeclarerReference("NumeroDiplome", XiRessource, false);
  DeclarerReference("NumeroProfesseur", XiRessource, false);
}

std::vector<uint32_t> TXiRelationProfesseurDiplome::ListeProfesseursDeDiplome(uint32_t ADiplome) {
  TypeRelationProfesseurDiplome cle;
  cle.NumeroDiplome = ADiplome;
  std::vector<uint32_t> r;
  for (uint32_t n : IndexNumeroDiplome->ChercherNumeros(cle).Items()) r.push_back(Contenu(n)->NumeroProfesseur);
  return r;
}

std::vector<uint32_t> TXiRelationProfesseurDiplome::ListeProfesseursDeDiplomeParGenre(uint32_t ADiplome,
                                                                                      TypeGenreRessource AGenre) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListeProfesseursDeDiplome(ADiplome)) {
    const TypeRessource* ressource = XiRessource ? XiRessource->Contenu(n) : nullptr;
    if (ressource && ressource->Genre == AGenre) r.push_back(n);
  }
  return r;
}

}  // namespace korvo
