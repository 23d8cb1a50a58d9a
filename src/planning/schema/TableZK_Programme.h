// TXiProgramme: the teaching programmes of each resource (a name once per resource).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProgramme {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t NoRessource = 0;
  friend bool operator==(const TypeProgramme&, const TypeProgramme&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProgramme, (), (Ident, Nom, NoRessource))

class TXiRessource;

class TXiProgramme_Base : public TXiClientServeur<TypeProgramme> {
  KORVO_CLASSE(TXiProgramme_Base, TXiClientServeur<TypeProgramme>)
 public:
  explicit TXiProgramme_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessourceNom = nullptr;  // unique
};

class TXiProgramme : public TXiProgramme_Base {
  KORVO_CLASSE(TXiProgramme, TXiProgramme_Base)
 public:
  using TXiProgramme_Base::TXiProgramme_Base;
  ~TXiProgramme() override;
  // The programmes of a resource, by name.
  std::vector<uint32_t> ChercherParNoRessource(uint32_t ARessource);
};

}  // namespace korvo
