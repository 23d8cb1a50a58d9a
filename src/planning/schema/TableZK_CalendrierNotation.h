// TXiCalendrierNotation: the grading calendars (each label once), each a named set of grading periods.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCalendrierNotation {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeCalendrierNotation&, const TypeCalendrierNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCalendrierNotation, (), (Ident, Libelle))

class TXiCalendrierNotation : public TXiClientServeur<TypeCalendrierNotation> {
  KORVO_CLASSE(TXiCalendrierNotation, TXiClientServeur<TypeCalendrierNotation>)
 public:
  TXiCalendrierNotation();
  ~TXiCalendrierNotation() override;
  void ApresConstruction() override;

  TIndex* IndexLibelle = nullptr;  // unique
};

}  // namespace korvo
