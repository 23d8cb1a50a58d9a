// TXiCoutHoraire: the hourly costs that teachers are paid at (each value once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCoutHoraire {
  uint32_t Ident = 0;
  double Valeur = 0;
  friend bool operator==(const TypeCoutHoraire&, const TypeCoutHoraire&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCoutHoraire, (), (Ident, Valeur))

class TXiCoutHoraire_Base : public TXiClientServeur<TypeCoutHoraire> {
  KORVO_CLASSE(TXiCoutHoraire_Base, TXiClientServeur<TypeCoutHoraire>)
 public:
  void ApresConstruction() override;

  TIndex* IndexValeur = nullptr;  // unique
};

class TXiCoutHoraire : public TXiCoutHoraire_Base {
  KORVO_CLASSE(TXiCoutHoraire, TXiCoutHoraire_Base)
 public:
  TXiCoutHoraire();
  ~TXiCoutHoraire() override;
  // The cost whose Valeur is exactly AValeur, 0 when none.
  uint32_t TrouverParValeur(double AValeur);
};

}  // namespace korvo
