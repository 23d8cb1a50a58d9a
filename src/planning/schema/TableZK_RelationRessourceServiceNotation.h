// TXiRelationRessourceServiceNotation: the resources that teach or follow a grading service (each pair once); a teacher
// may coordinate it.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationRessourceServiceNotation_Genere.h"
#include "planning/schema/Type_Ressource.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationRessourceServiceNotation : public TXiRelationRessourceServiceNotation_Base {
  KORVO_CLASSE(TXiRelationRessourceServiceNotation, TXiRelationRessourceServiceNotation_Base)
 public:
  using TXiRelationRessourceServiceNotation_Base::TXiRelationRessourceServiceNotation_Base;
  ~TXiRelationRessourceServiceNotation() override;
  uint32_t TrouverRelation(uint32_t ARessource, uint32_t AService);
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
  std::vector<uint32_t> ListeServicesDeRessource(uint32_t ARessource);
  // By relation number.
  std::vector<uint32_t> ListeRessourcesDeService(uint32_t AService);
  // The service's resources whose genre is in AGenres, ascending.
  std::vector<uint32_t> EnsembleRessourcesDeServiceParGenres(uint32_t AService, TypeListeGenreRessource AGenres);
};

}  // namespace korvo
