// TXiRelationRessourceMatiere: the subjects of resources, each with the resource's own subject standing for it.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationRessourceMatiere {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatierePerso = 0;  // 0 = none
  friend bool operator==(const TypeRelationRessourceMatiere&, const TypeRelationRessourceMatiere&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessourceMatiere, (),
                      (Ident, GenreRessource, NumeroRessource, NumeroMatiere, NumeroMatierePerso))

class TXiMatiere;
class TXiRessource;

class TXiRelationRessourceMatiere_Base : public TXiClientServeur<TypeRelationRessourceMatiere> {
  KORVO_CLASSE(TXiRelationRessourceMatiere_Base, TXiClientServeur<TypeRelationRessourceMatiere>)
 public:
  TXiRelationRessourceMatiere_Base(TXiMatiere* AXiMatiere, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiMatiere* XiMatiere = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexGenreRessourceMatiere = nullptr;  // unique
  TIndex* IndexMatiereGenreRessource = nullptr;
  TIndex* IndexGenreMatiere = nullptr;
  TIndex* IndexMatierePersoGenreRessource = nullptr;
  TIndex* IndexNumeroRessource = nullptr;
};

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
