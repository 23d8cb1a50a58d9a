// TXiRelationRessources: the directed links between two resources, with the sort values and texts they are
// shown by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_RelationRessources_Genere.h"
#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The smallest Integer plus one: a link not sorted yet.
inline constexpr int32_t ValeurTriRessourceParDefaut = -2147483647;

class TXiRelationRessources : public TXiRelationRessources_Base {
  KORVO_CLASSE(TXiRelationRessources, TXiRelationRessources_Base)
 public:
  using TXiRelationRessources_Base::TXiRelationRessources_Base;
  ~TXiRelationRessources() override;
  // Shown, extracted, not sorted yet.
  void InitialiserArticle(TypeRelationRessources& article) override;
  // The link with exactly these four values, 0 when none.
  uint32_t ChercherRelation(TypeGenreRessource AGenre1, uint32_t ARessource1, TypeGenreRessource AGenre2,
                            uint32_t ARessource2);
  // The link from ARessource1 to ARessource2 (directed), the genres from the resource table.
  uint32_t TrouverRelation(uint32_t ARessource1, uint32_t ARessource2);
  // 0 when N names no link.
  uint32_t GetRessource1(uint32_t ANumero) const;
  uint32_t GetRessource2(uint32_t ANumero) const;
  // The links with the resource on either side (a link with itself once), ascending, through the side indexes.
  std::vector<uint32_t> RelationsDeRessource(uint32_t ARessource);
};

}  // namespace korvo
