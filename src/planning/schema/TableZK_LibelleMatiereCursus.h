// TXiLibelleMatiereCursus: the labels under which curriculum subjects are grouped, with their ECTS credits.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeLibelleMatiereCursus {
  uint32_t Ident = 0;
  std::string Libelle;
  double ECTS = 0;
  friend bool operator==(const TypeLibelleMatiereCursus&, const TypeLibelleMatiereCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLibelleMatiereCursus, (), (Ident, Libelle, ECTS))

class TXiLibelleMatiereCursus : public TXiClientServeur<TypeLibelleMatiereCursus> {
  KORVO_CLASSE(TXiLibelleMatiereCursus, TXiClientServeur<TypeLibelleMatiereCursus>)
 public:
  TXiLibelleMatiereCursus();
  ~TXiLibelleMatiereCursus() override;
  void ApresConstruction() override;
  std::vector<uint32_t> ChercherParLibelle(const std::string& ALibelle);

  TIndex* IndexLibelle = nullptr;
};

}  // namespace korvo
