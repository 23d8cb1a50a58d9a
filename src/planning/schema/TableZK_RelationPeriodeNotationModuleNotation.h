// TXiRelationPeriodeNotationModuleNotation: the grading modules used in each grading period, with their roundings (each
// pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "serialisation/HttpChaine.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationPeriodeNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t NumeroModuleNotation = 0;   // 0 = none
  uint32_t NumeroPeriodeNotation = 0;  // 0 = none
  TypeArrondi ArrondiEleve = PasDArrondi;
  TypeArrondi ArrondiGeneral = PasDArrondi;
  friend bool operator==(const TypeRelationPeriodeNotationModuleNotation&,
                         const TypeRelationPeriodeNotationModuleNotation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPeriodeNotationModuleNotation, (),
                      (Ident, NumeroModuleNotation, NumeroPeriodeNotation, ArrondiEleve, ArrondiGeneral))

class TXiModuleNotation;
class TXiPeriodeNotation;

class TXiRelationPeriodeNotationModuleNotation_Base
    : public TXiClientServeur<TypeRelationPeriodeNotationModuleNotation> {
  KORVO_CLASSE(TXiRelationPeriodeNotationModuleNotation_Base,
               TXiClientServeur<TypeRelationPeriodeNotationModuleNotation>)
 public:
  TXiRelationPeriodeNotationModuleNotation_Base(TXiModuleNotation* AXiModuleNotation,
                                                TXiPeriodeNotation* AXiPeriodeNotation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiModuleNotation* XiModuleNotation = nullptr;
  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TIndex* IndexPeriodeModule = nullptr;  // unique
  TIndex* IndexNumeroModuleNotation = nullptr;
};

class TXiRelationPeriodeNotationModuleNotation : public TXiRelationPeriodeNotationModuleNotation_Base {
  KORVO_CLASSE(TXiRelationPeriodeNotationModuleNotation, TXiRelationPeriodeNotationModuleNotation_Base)
 public:
  using TXiRelationPeriodeNotationModuleNotation_Base::TXiRelationPeriodeNotationModuleNotation_Base;
  ~TXiRelationPeriodeNotationModuleNotation() override;
  uint32_t TrouverRelation(uint32_t APeriode, uint32_t AModule);
  std::vector<uint32_t> ListeModulesDePeriode(uint32_t APeriode);
  // By relation number.
  std::vector<uint32_t> ListePeriodesDeModule(uint32_t AModule);
};

}  // namespace korvo
