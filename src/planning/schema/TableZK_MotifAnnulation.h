// TXiMotifAnnulation: the reasons of cancellation (each label once), one of which may be the default.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeMotifAnnulation {
  uint32_t Ident = 0;
  std::string Libelle;
  bool EstDefaut = false;
  friend bool operator==(const TypeMotifAnnulation&, const TypeMotifAnnulation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMotifAnnulation, (), (Ident, Libelle, EstDefaut))

class TXiMotifAnnulation_Base : public TXiClientServeur<TypeMotifAnnulation> {
  KORVO_CLASSE(TXiMotifAnnulation_Base, TXiClientServeur<TypeMotifAnnulation>)
 public:
  void ApresConstruction() override;

  TIndex* IndexLibelle = nullptr;    // unique
  TIndex* IndexEstDefaut = nullptr;  // non-unique
};

class TXiMotifAnnulation : public TXiMotifAnnulation_Base {
  KORVO_CLASSE(TXiMotifAnnulation, TXiMotifAnnulation_Base)
 public:
  TXiMotifAnnulation();
  ~TXiMotifAnnulation() override;
  // The lowest-numbered default reason, 0 when none.
  uint32_t NumeroParDefaut();
  uint32_t ChercherParLibelle(const std::string& ALibelle);
};

}  // namespace korvo
