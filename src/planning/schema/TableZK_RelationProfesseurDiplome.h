// TXiRelationProfesseurDiplome: the diplomas of teachers (a diploma is itself a resource).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationProfesseurDiplome {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroDiplome = 0;
  friend bool operator==(const TypeRelationProfesseurDiplome&, const TypeRelationProfesseurDiplome&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurDiplome, (), (Ident, NumeroProfesseur, NumeroDiplome))

class TXiRessource;

class TXiRelationProfesseurDiplome_Base : public TXiClientServeur<TypeRelationProfesseurDiplome> {
  KORVO_CLASSE(TXiRelationProfesseurDiplome_Base, TXiClientServeur<TypeRelationProfesseurDiplome>)
 public:
  explicit TXiRelationProfesseurDiplome_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexProfesseurDiplome = nullptr;  // unique
  TIndex* IndexNumeroDiplome = nullptr;
};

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
