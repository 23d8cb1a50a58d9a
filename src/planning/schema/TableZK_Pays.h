// TXiPays: the countries that addresses and nationalities name by number (a code, a name, a nationality); a
// label table on the name.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypePays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
  friend bool operator==(const TypePays&, const TypePays&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePays, (), (Ident, Code, Nom, Nationalite))

class TXiPays_Base : public TXiClientServeur<TypePays> {
  KORVO_CLASSE(TXiPays_Base, TXiClientServeur<TypePays>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;          // unique
  TIndex* IndexNationalite = nullptr;  // unique
};

class TXiPays : public TXiPays_Base {
  KORVO_CLASSE(TXiPays, TXiPays_Base)
 public:
  TXiPays();
  ~TXiPays() override;
  // The Nom of country N, empty when N names no country.
  std::string GetNom(uint32_t ANumero) const;
  // A label referenced by an article cannot be deleted.
  bool EstSupprimable(uint32_t ANumero) override { return !EstReference(ANumero); }
};

}  // namespace korvo
