// TXiAppreciation: the written comments of report cards: a student's general or service comment for a
// period-service relation (one per student and relation, whatever its kind).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

enum TypeGenreAppreciation : uint8_t { GAppr_GeneraleBulletin, GAppr_ServiceBulletin };
BOOST_DESCRIBE_ENUM(TypeGenreAppreciation, GAppr_GeneraleBulletin, GAppr_ServiceBulletin)

// "Générale bulletin", "Service bulletin"; any other value leaves the text as it was.
void LibelleGenreAppreciation(uint8_t AGenre, std::string& ATexte);

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TypeGenreAppreciation GenreAppreciation = GAppr_GeneraleBulletin;
  uint32_t NumeroRelationPeriodeNotationServiceNotation = 0;
  std::string Intitule;
  friend bool operator==(const TypeAppreciation&, const TypeAppreciation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAppreciation, (),
                      (Ident, NumeroEleve, GenreAppreciation, NumeroRelationPeriodeNotationServiceNotation, Intitule))

class TXiEleve;
class TXiRelationPeriodeNotationServiceNotation;

class TXiAppreciation_Base : public TXiClientServeur<TypeAppreciation> {
  KORVO_CLASSE(TXiAppreciation_Base, TXiClientServeur<TypeAppreciation>)
 public:
  TXiAppreciation_Base(TXiEleve* AXiEleve,
                       TXiRelationPeriodeNotationServiceNotation* AXiRelationPeriodeNotationServiceNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEleve* XiEleve = nullptr;
  TXiRelationPeriodeNotationServiceNotation* XiRelationPeriodeNotationServiceNotation = nullptr;
  TIndex* IndexEleveRelation = nullptr;  // unique
  TIndex* IndexRelation = nullptr;
};

class TXiAppreciation : public TXiAppreciation_Base {
  KORVO_CLASSE(TXiAppreciation, TXiAppreciation_Base)
 public:
  using TXiAppreciation_Base::TXiAppreciation_Base;
  ~TXiAppreciation() override;
  // By period-service relation.
  std::vector<uint32_t> ChercherParNumeroEleve(uint32_t AEleve);
  // The appraisals of a period-service relation.
  std::vector<uint32_t> ChercherNumeros(uint32_t ARelation);
};

}  // namespace korvo
