// TXiRelationCursusModule: the modules of each curriculum (each pair once).
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationCursusModule {
  uint32_t Ident = 0;
  uint32_t NumeroCursus = 0;
  uint32_t NumeroModule = 0;
  friend bool operator==(const TypeRelationCursusModule&, const TypeRelationCursusModule&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCursusModule, (), (Ident, NumeroCursus, NumeroModule))

class TXiCursus;
class TXiModule;

class TXiRelationCursusModule_Base : public TXiClientServeur<TypeRelationCursusModule> {
  KORVO_CLASSE(TXiRelationCursusModule_Base, TXiClientServeur<TypeRelationCursusModule>)
 public:
  TXiRelationCursusModule_Base(TXiCursus* AXiCursus, TXiModule* AXiModule);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCursus* XiCursus = nullptr;
  TXiModule* XiModule = nullptr;
  TIndex* IndexCursusModule = nullptr;  // unique
  TIndex* IndexModuleCursus = nullptr;
};

class TXiRelationCursusModule : public TXiRelationCursusModule_Base {
  KORVO_CLASSE(TXiRelationCursusModule, TXiRelationCursusModule_Base)
 public:
  using TXiRelationCursusModule_Base::TXiRelationCursusModule_Base;
  ~TXiRelationCursusModule() override;
  // The modules of a curriculum, ascending.
  std::vector<uint32_t> ListeModulesDeCursus(uint32_t ACursus);
  // The curricula of a module, ascending.
  std::vector<uint32_t> ListeCursusDeModule(uint32_t AModule);
  std::vector<uint32_t> ChercherParNumeroModule(uint32_t AModule);
};

}  // namespace korvo
