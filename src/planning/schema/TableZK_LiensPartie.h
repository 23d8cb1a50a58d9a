// TXiLiensPartie: the links between two resources (parts of classes), one per ordered pair, found either way.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeLiensPartie {
  uint32_t Ident = 0;
  uint32_t NumeroRessource1 = 0;
  uint32_t NumeroRessource2 = 0;
  friend bool operator==(const TypeLiensPartie&, const TypeLiensPartie&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLiensPartie, (), (Ident, NumeroRessource1, NumeroRessource2))

class TXiRessource;

class TXiLiensPartie_Base : public TXiClientServeur<TypeLiensPartie> {
  KORVO_CLASSE(TXiLiensPartie_Base, TXiClientServeur<TypeLiensPartie>)
 public:
  explicit TXiLiensPartie_Base(TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiRessource* XiRessource = nullptr;
  TIndex* IndexRessource1Ressource2 = nullptr;  // unique
  TIndex* IndexRessource2Ressource1 = nullptr;  // non-unique
};

class TXiLiensPartie : public TXiLiensPartie_Base {
  KORVO_CLASSE(TXiLiensPartie, TXiLiensPartie_Base)
 public:
  using TXiLiensPartie_Base::TXiLiensPartie_Base;
  ~TXiLiensPartie() override;
  // The link of the ordered pair, 0 when none.
  uint32_t Chercher(uint32_t ARessource1, uint32_t ARessource2);
  // The link of the pair in either order.
  uint32_t ChercherLien(uint32_t ARessource1, uint32_t ARessource2);
  bool SontLiees(uint32_t ARessource1, uint32_t ARessource2) { return ChercherLien(ARessource1, ARessource2) != 0; }
  std::vector<uint32_t> ChercherParNumeroRessource1(uint32_t ARessource);
  // The other end of every link of the resource, ascending, each once.
  std::vector<uint32_t> RessourcesLiees(uint32_t ARessource);
  // Every link in which the resource stands on either side, ascending, each once.
  std::vector<uint32_t> LiensDeRessource(uint32_t ARessource);
};

}  // namespace korvo
