// TXiJourFerie: the public holidays as date ranges (two never start on the same day), read in date order.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;  // the last day
  friend bool operator==(const TypeJourFerie&, const TypeJourFerie&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeJourFerie, (), (Ident, DateDebut, DateFin))

class TXiJourFerie_Base : public TXiClientServeur<TypeJourFerie> {
  KORVO_CLASSE(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>)
 public:
  void ApresConstruction() override;

  TIndex* IndexDateDebut = nullptr;  // unique
  TIndex* IndexDateFin = nullptr;    // non-unique
};

class TXiJourFerie : public TXiJourFerie_Base {
  KORVO_CLASSE(TXiJourFerie, TXiJourFerie_Base)
 public:
  TXiJourFerie();
  ~TXiJourFerie() override;
};

}  // namespace korvo
