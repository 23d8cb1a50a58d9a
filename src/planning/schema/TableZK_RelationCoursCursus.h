// TXiRelationCoursCursus: the curricula (and optionally modules) a course belongs to.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <vector>

#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeRelationCoursCursus {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroCursus = 0;
  uint32_t NumeroModule = 0;  // 0 = none
  friend bool operator==(const TypeRelationCoursCursus&, const TypeRelationCoursCursus&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursCursus, (), (Ident, NumeroCours, NumeroCursus, NumeroModule))

class TXiCours;
class TXiCursus;
class TXiModule;

class TXiRelationCoursCursus_Base : public TXiClientServeur<TypeRelationCoursCursus> {
  KORVO_CLASSE(TXiRelationCoursCursus_Base, TXiClientServeur<TypeRelationCoursCursus>)
 public:
  TXiRelationCoursCursus_Base(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiModule* AXiModule);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCours* XiCours = nullptr;
  TXiCursus* XiCursus = nullptr;
  TXiModule* XiModule = nullptr;
  TIndex* IndexCoursCursusModule = nullptr;  // unique
  TIndex* IndexNumeroCours = nullptr;
  TIndex* IndexNumeroCursus = nullptr;
  TIndex* IndexNumeroModule = nullptr;
};

class TXiRelationCoursCursus : public TXiRelationCoursCursus_Base {
  KORVO_CLASSE(TXiRelationCoursCursus, TXiRelationCoursCursus_Base)
 public:
  using TXiRelationCoursCursus_Base::TXiRelationCoursCursus_Base;
  ~TXiRelationCoursCursus() override;
  uint32_t Chercher(uint32_t ACours, uint32_t ACursus, uint32_t AModule);
  std::vector<uint32_t> ChercherNumeros(uint32_t ACours);
  std::vector<uint32_t> ChercherParNumeroCursus(uint32_t ACursus);
  std::vector<uint32_t> ChercherParCoursEtCursus(uint32_t ACours, uint32_t ACursus);
  // The curriculum and the module of each relation of the course, in the order of ChercherNumeros; either may be
  // null.
  void CursusEtModulesDeCours(uint32_t ACours, std::vector<uint32_t>* ACursus, std::vector<uint32_t>* AModules);
};

}  // namespace korvo
