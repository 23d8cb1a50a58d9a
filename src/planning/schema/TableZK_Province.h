// TXiProvince: the provinces of addresses; a label table on the name.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeProvince {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeProvince&, const TypeProvince&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProvince, (), (Ident, Nom))

class TXiProvince_Base : public TXiClientServeur<TypeProvince> {
  KORVO_CLASSE(TXiProvince_Base, TXiClientServeur<TypeProvince>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;  // unique
};

class TXiProvince : public TXiProvince_Base {
  KORVO_CLASSE(TXiProvince, TXiProvince_Base)
 public:
  TXiProvince();
  ~TXiProvince() override;
  // The Nom of province N, empty when N names no province.
  std::string GetNom(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
