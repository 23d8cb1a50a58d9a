// TXiRelationRessources: the directed links between two resources, with the sort values and texts they are
// shown by.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// The smallest Integer plus one: a link not sorted yet.
inline constexpr int32_t ValeurTriRessourceParDefaut = -2147483647;

struct TypeRelationRessources {
  uint32_t Ident = 0;
  int32_t ValeurTriRessource4 = 0;
  int32_t ValeurTriRessource3 = 0;
  int32_t ValeurTriRessource2 = 0;
  int32_t ValeurTriRessource = 0;
  bool EstExtrait = false;
  bool EstVisualisable = false;
  TypeGenreRessource GenreRessource1 = Professeur;
  uint32_t NumeroRessource1 = 0;
  std::string CodeRessource1;
  std::string NomRessource1;
  TypeGenreRessource GenreRessource2 = Professeur;
  uint32_t NumeroRessource2 = 0;
  std::string CodeRessource2;
  std::string NomRessource2;
  friend bool operator==(const TypeRelationRessources&, const TypeRelationRessources&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessources, (),
                      (Ident, ValeurTriRessource4, ValeurTriRessource3, ValeurTriRessource2, ValeurTriRessource,
                       EstExtrait, EstVisualisable, GenreRessource1, NumeroRessource1, CodeRessource1, NomRessource1,
                       GenreRessource2, NumeroRessource2, CodeRessource2, NomRessource2))

class TXiRessource;

class TXiRelationRessources_Base : public TXiClientServeur<TypeRelationRessources> {
  KORVO_CLASSE(TXiRelationRessources_Base, TXiClientServeur<TypeRelationRessources>)
 public:
  explicit TXiRelationRessources_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessource1Ressource2 = nullptr;  // unique
  TIndex* IndexRessource2Ressource1 = nullptr;
  TIndex* IndexVisualisableExtraitTri = nullptr;
  TIndex* IndexNoms = nullptr;
  TIndex* IndexTri = nullptr;
  TIndex* IndexGenresVisualisableExtrait = nullptr;
  TIndex* IndexVisualisableTri = nullptr;
  TIndex* IndexNumeroRessource1 = nullptr;
  TIndex* IndexNumeroRessource2 = nullptr;
};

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
