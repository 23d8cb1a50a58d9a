// TXiRelationProgrammeRessource: a programme associated, for one subject, with a set of resources; the rows of one
// association share IdentRPR (an association identifier, not a reference).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationProgrammeRessource {
  uint32_t Ident = 0;
  uint32_t NumeroProgramme = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroRessource = 0;
  uint32_t IdentRPR = 0;  // the association the row belongs to
  friend bool operator==(const TypeRelationProgrammeRessource&, const TypeRelationProgrammeRessource&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProgrammeRessource, (),
                      (Ident, NumeroProgramme, NumeroMatiere, NumeroRessource, IdentRPR))

class TXiMatiere;
class TXiProgramme;
class TXiRessource;

class TXiRelationProgrammeRessource_Base : public TXiClientServeur<TypeRelationProgrammeRessource> {
  KORVO_CLASSE(TXiRelationProgrammeRessource_Base, TXiClientServeur<TypeRelationProgrammeRessource>)
 public:
  TXiRelationProgrammeRessource_Base(TXiMatiere* AXiMatiere, TXiProgramme* AXiProgramme, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiMatiere* XiMatiere = nullptr;
  TXiProgramme* XiProgramme = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexProgrammeMatiereIdentRessource = nullptr;  // unique
  TIndex* IndexRessourceProgramme = nullptr;
  TIndex* IndexProgrammeIdentRPR = nullptr;
  TIndex* IndexNumeroMatiere = nullptr;
  TIndex* IndexIdentRPR = nullptr;
};

class TXiRelationProgrammeRessource : public TXiRelationProgrammeRessource_Base {
  KORVO_CLASSE(TXiRelationProgrammeRessource, TXiRelationProgrammeRessource_Base)
 public:
  using TXiRelationProgrammeRessource_Base::TXiRelationProgrammeRessource_Base;
  ~TXiRelationProgrammeRessource() override;
  // The rows of a programme, grouped by association.
  std::vector<uint32_t> ChercherParNumeroProgramme(uint32_t AProgramme);
  std::vector<uint32_t> ChercherParNumeroMatiere(uint32_t AMatiere);
};

}  // namespace korvo
