#include "planning/schema/TableZK_RelationProfesseurDiplome.h"

#include "planning/schema/TableZK_Ressource.h"

namespace korvo {

TXiRelationProfesseurDiplome::~TXiRelationProfesseurDiplome() = default;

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
