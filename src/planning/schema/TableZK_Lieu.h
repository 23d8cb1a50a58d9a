// TXiLieu: the places (towns) of addresses and births, each in a country; a label table on the label.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeLieu {
  uint32_t Ident = 0;
  uint32_t NumeroPays = 0;  // a country, 0 = none
  std::string Libelle;
  friend bool operator==(const TypeLieu&, const TypeLieu&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLieu, (), (Ident, NumeroPays, Libelle))

class TXiPays;

class TXiLieu_Base : public TXiClientServeur<TypeLieu> {
  KORVO_CLASSE(TXiLieu_Base, TXiClientServeur<TypeLieu>)
 public:
  // The tables received are not owned; they belong to the same base.
  explicit TXiLieu_Base(TXiPays* AXiPays);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiPays* XiPays = nullptr;
  TIndex* IndexLibelle = nullptr;  // unique
};

class TXiLieu : public TXiLieu_Base {
  KORVO_CLASSE(TXiLieu, TXiLieu_Base)
 public:
  using TXiLieu_Base::TXiLieu_Base;
  ~TXiLieu() override;
  // The Libelle of place N, empty when N names no place.
  std::string GetLibelle(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
