// TXiRelationProfesseurDiplome: the diplomas of teachers (a diploma is itself a resource).
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationProfesseurDiplome_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationProfesseurDiplome : public TXiRelationProfesseurDiplome_Base {
  KORVO_CLASSE(TXiRelationProfesseurDiplome, TXiRelationProfesseurDiplome_Base)
 public:
  using TXiRelationProfesseurDiplome_Base::TXiRelationProfesseurDiplome_Base;
  ~TXiRelationProfesseurDiplome() override;
  std::vector<uint32_t> ListeProfesseursDeDiplome(uint32_t ADiplome);
  // Only the numbers that name an existing resource of that genre.
  std::vector<uint32_t> ListeProfesseursDeDiplomeParGenre(uint32_t ADiplome, TypeGenreRessource AGenre);
};

}  // namespace korvo
