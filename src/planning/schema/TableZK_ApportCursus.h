// TXiApportCursus: the contributions of a curriculum subject, one per course typology, with its time.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeApportCursus {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereCursus = 0;
  uint32_t NumeroType = 0;     // course typology
  int32_t QuotiteMatiere = 0;  // minutes
  friend bool operator==(const TypeApportCursus&, const TypeApportCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeApportCursus, (), (Ident, NumeroMatiereCursus, NumeroType, QuotiteMatiere))

class TXiMatiereCursus;
class TXiTypologieCours;

class TXiApportCursus_Base : public TXiClientServeur<TypeApportCursus> {
  KORVO_CLASSE(TXiApportCursus_Base, TXiClientServeur<TypeApportCursus>)
 public:
  TXiApportCursus_Base(TXiMatiereCursus* AXiMatiereCursus, TXiTypologieCours* AXiTypologieCours);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiMatiereCursus* XiMatiereCursus = nullptr;
  TXiTypologieCours* XiTypologieCours = nullptr;
  TIndex* IndexMatiereCursusType = nullptr;  // unique
  TIndex* IndexNumeroMatiereCursus = nullptr;
  TIndex* IndexNumeroType = nullptr;
};

class TXiApportCursus : public TXiApportCursus_Base {
  KORVO_CLASSE(TXiApportCursus, TXiApportCursus_Base)
 public:
  using TXiApportCursus_Base::TXiApportCursus_Base;
  ~TXiApportCursus() override;
  uint32_t TrouverApportCursus(uint32_t AMatiereCursus, uint32_t AType);
  std::vector<uint32_t> ChercherParNumeroMatiereCursus(uint32_t AMatiereCursus);
  std::vector<uint32_t> ChercherParNumeroType(uint32_t AType);
};

}  // namespace korvo
