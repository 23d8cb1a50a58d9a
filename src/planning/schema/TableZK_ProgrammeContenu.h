// TXiProgrammeContenu: the ordered items of each programme (a name once per programme; positions may repeat).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProgrammeContenu {
  uint32_t Ident = 0;
  uint32_t NoProgramme = 0;
  std::string Nom;
  std::string Description;
  int32_t NbSeance = 0;  // lessons
  int32_t NoOrdre = 0;   // position in the programme
  friend bool operator==(const TypeProgrammeContenu&, const TypeProgrammeContenu&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProgrammeContenu, (), (Ident, NoProgramme, Nom, Description, NbSeance, NoOrdre))

class TXiProgramme;

class TXiProgrammeContenu_Base : public TXiClientServeur<TypeProgrammeContenu> {
  KORVO_CLASSE(TXiProgrammeContenu_Base, TXiClientServeur<TypeProgrammeContenu>)
 public:
  explicit TXiProgrammeContenu_Base(TXiProgramme* AXiProgramme);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiProgramme* XiProgramme = nullptr;
  TIndex* IndexProgrammeNom = nullptr;  // unique
  TIndex* IndexProgrammeOrdre = nullptr;
};

class TXiProgrammeContenu : public TXiProgrammeContenu_Base {
  KORVO_CLASSE(TXiProgrammeContenu, TXiProgrammeContenu_Base)
 public:
  using TXiProgrammeContenu_Base::TXiProgrammeContenu_Base;
  ~TXiProgrammeContenu() override;
  // The items of a programme by NoOrdre, then number.
  std::vector<uint32_t> ChercherParNoProgramme(uint32_t AProgramme);
};

}  // namespace korvo
