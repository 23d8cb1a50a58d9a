// TXiRegroupementCours: the named groupings of courses (each name once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRegroupementCours {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeRegroupementCours&, const TypeRegroupementCours&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRegroupementCours, (), (Ident, Nom))

class TXiRegroupementCours_Base : public TXiClientServeur<TypeRegroupementCours> {
  KORVO_CLASSE(TXiRegroupementCours_Base, TXiClientServeur<TypeRegroupementCours>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNom = nullptr;  // unique
};

class TXiRegroupementCours : public TXiRegroupementCours_Base {
  KORVO_CLASSE(TXiRegroupementCours, TXiRegroupementCours_Base)
 public:
  TXiRegroupementCours();
  ~TXiRegroupementCours() override;
};

}  // namespace korvo
