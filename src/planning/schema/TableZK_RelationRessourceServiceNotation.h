// TXiRelationRessourceServiceNotation: the resources that teach or follow a grading service (each pair once); a teacher
// may coordinate it.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "planning/schema/Type_Ressource.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationRessourceServiceNotation {
  uint32_t Ident = 0;
  uint32_t NumeroServiceNotation = 0;
  uint32_t NumeroRessource = 0;
  bool EstCoordinateur = false;
  friend bool operator==(const TypeRelationRessourceServiceNotation&,
                         const TypeRelationRessourceServiceNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationRessourceServiceNotation, (),
                      (Ident, NumeroServiceNotation, NumeroRessource, EstCoordinateur))

class TXiRessource;
class TXiServiceNotation;

class TXiRelationRessourceServiceNotation_Base : public TXiClientServeur<TypeRelationRessourceServiceNotation> {
  KORVO_CLASSE(TXiRelationRessourceServiceNotation_Base, TXiClientServeur<TypeRelationRessourceServiceNotation>)
 public:
  TXiRelationRessourceServiceNotation_Base(TXiRessource* AXiRessource, TXiServiceNotation* AXiServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TXiServiceNotation* XiServiceNotation = nullptr;
  TIndex* IndexRessourceService = nullptr;  // unique
  TIndex* IndexNumeroServiceNotation = nullptr;
  TIndex* IndexNumeroRessource = nullptr;
};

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
