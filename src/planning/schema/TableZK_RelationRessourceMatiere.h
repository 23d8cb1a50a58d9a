// TXiRelationRessourceMatiere: the subjects of resources, each with the resource's own subject standing for it.
#pragma once

#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_RelationRessourceMatiere_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

class TXiRelationRessourceMatiere : public TXiRelationRessourceMatiere_Base {
  KORVO_CLASSE(TXiRelationRessourceMatiere, TXiRelationRessourceMatiere_Base)
 public:
  using TXiRelationRessourceMatiere_Base::TXiRelationRessourceMatiere_Base;
  ~TXiRelationRessourceMatiere() override;
  // A teacher.
  void InitialiserArticle(TypeRelationRessourceMatiere& article) override;
  uint32_t TrouverRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere);
  std::vector<uint32_t> ListeRelationsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListeRelationsDeRessource(uint32_t ARessource);
  // The subject of each relation of the resource (twice when related twice).
  std::vector<uint32_t> ListeMatieresDeRessource(uint32_t ARessource);
};

}  // namespace korvo
