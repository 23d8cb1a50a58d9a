// TXiRelationAnnulationCoursRessource: the resources concerned by each cancellation, with their weeks.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/Valeurs/Domaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationAnnulationCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroAnnulationCours = 0;
  uint32_t NumeroRessource = 0;
  TypeDomaine DomaineRelation;
  friend bool operator==(const TypeRelationAnnulationCoursRessource&,
                         const TypeRelationAnnulationCoursRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationAnnulationCoursRessource, (),
                      (Ident, NumeroAnnulationCours, NumeroRessource, DomaineRelation))

class TXiAnnulationCours;
class TXiRessource;

class TXiRelationAnnulationCoursRessource_Base : public TXiClientServeur<TypeRelationAnnulationCoursRessource> {
  KORVO_CLASSE(TXiRelationAnnulationCoursRessource_Base, TXiClientServeur<TypeRelationAnnulationCoursRessource>)
 public:
  TXiRelationAnnulationCoursRessource_Base(TXiAnnulationCours* AXiAnnulationCours, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiAnnulationCours* XiAnnulationCours = nullptr;
  TXiRessource* XiRessource = nullptr;
  // All non-unique.
  TIndex* IndexNumeroAnnulationCours = nullptr;
  TIndex* IndexAnnulationRessource = nullptr;
  TIndex* IndexNumeroRessource = nullptr;
};

class TXiRelationAnnulationCoursRessource : public TXiRelationAnnulationCoursRessource_Base {
  KORVO_CLASSE(TXiRelationAnnulationCoursRessource, TXiRelationAnnulationCoursRessource_Base)
 public:
  using TXiRelationAnnulationCoursRessource_Base::TXiRelationAnnulationCoursRessource_Base;
  ~TXiRelationAnnulationCoursRessource() override;
  std::vector<uint32_t> ChercherNumeros(uint32_t AAnnulation);
  std::vector<uint32_t> ChercherParNumeroRessource(uint32_t ARessource);
  std::vector<uint32_t> ChercherParAnnulationEtRessource(uint32_t AAnnulation, uint32_t ARessource);
  // The relation when exactly one links them, else 0.
  uint32_t RelationUnique(uint32_t AAnnulation, uint32_t ARessource);
};

}  // namespace korvo
