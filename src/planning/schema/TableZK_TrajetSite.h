// TXiTrajetSite: the travel time between two sites (each ordered pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeTrajetSite {
  uint32_t Ident = 0;
  uint32_t NumeroSiteA = 0;
  uint32_t NumeroSiteB = 0;
  int32_t DureeTrajet = 0;
  friend bool operator==(const TypeTrajetSite&, const TypeTrajetSite&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeTrajetSite, (), (Ident, NumeroSiteA, NumeroSiteB, DureeTrajet))

class TXiSite;

class TXiTrajetSite_Base : public TXiClientServeur<TypeTrajetSite> {
  KORVO_CLASSE(TXiTrajetSite_Base, TXiClientServeur<TypeTrajetSite>)
 public:
  explicit TXiTrajetSite_Base(TXiSite* AXiSite);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiSite* XiSite = nullptr;
  TIndex* IndexSiteASiteB = nullptr;  // unique
  TIndex* IndexSiteBSiteA = nullptr;
};

class TXiTrajetSite : public TXiTrajetSite_Base {
  KORVO_CLASSE(TXiTrajetSite, TXiTrajetSite_Base)
 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;
  ~TXiTrajetSite() override;
  // The journey from site A to site B, 0 when none.
  uint32_t Chercher(uint32_t ASiteA, uint32_t ASiteB);
  // The journeys from or to the site, in number order, each once.
  std::vector<uint32_t> ListeTrajetsDeSite(uint32_t ASite) const;
};

}  // namespace korvo
