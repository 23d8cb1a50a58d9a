// TXiPersonnalisationCursus: the contributions chosen for a resource that follows a curriculum (each once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypePersonnalisationCursus {
  uint32_t Ident = 0;
  uint32_t NoRessourceCursus = 0;
  uint32_t NoApportCursus = 0;
  friend bool operator==(const TypePersonnalisationCursus&, const TypePersonnalisationCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypePersonnalisationCursus, (), (Ident, NoRessourceCursus, NoApportCursus))

class TXiApportCursus;
class TXiRessourceCursus;

class TXiPersonnalisationCursus_Base : public TXiClientServeur<TypePersonnalisationCursus> {
  KORVO_CLASSE(TXiPersonnalisationCursus_Base, TXiClientServeur<TypePersonnalisationCursus>)
 public:
  TXiPersonnalisationCursus_Base(TXiApportCursus* AXiApportCursus, TXiRessourceCursus* AXiRessourceCursus);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiApportCursus* XiApportCursus = nullptr;
  TXiRessourceCursus* XiRessourceCursus = nullptr;
  TIndex* IndexRessourceCursusApport = nullptr;  // unique
  TIndex* IndexNoApportCursus = nullptr;
};

class TXiPersonnalisationCursus : public TXiPersonnalisationCursus_Base {
  KORVO_CLASSE(TXiPersonnalisationCursus, TXiPersonnalisationCursus_Base)
 public:
  using TXiPersonnalisationCursus_Base::TXiPersonnalisationCursus_Base;
  ~TXiPersonnalisationCursus() override;
  uint32_t TrouverPersonnalisation(uint32_t ARessourceCursus, uint32_t AApportCursus);
  std::vector<uint32_t> ChercherParNoRessourceCursus(uint32_t ARessourceCursus);
  std::vector<uint32_t> ChercherParNoApportCursus(uint32_t AApportCursus);
};

}  // namespace korvo
