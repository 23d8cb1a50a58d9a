// TSejoursParRessource: each resource's student stays (student, entry, exit) in one contiguous list sorted by
// student, read by the students-in-common query instead of a walk of the relation index per call.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "tables/HookXi.h"

namespace korvo {

struct TypeSejourEleve {
  uint32_t NumeroEleve = 0;
  TDateTime DateEntree;  // 0: always
  TDateTime DateSortie;  // inclusive; 0: always
};

// A hook of the student-resource relation table, owned by the table as its indexes are. A resource's list is built
// from the (resource) index when first asked, and dropped once a change that touches the resource is made: a
// creation, modification or deletion of one of its relations drops that resource's list (both resources' when a
// relation moves); an emptying or a rollback drops them all. Main thread only, as the table.
class TSejoursParRessource : public THookXi<TypeRelationRessourceEleve> {
  KORVO_CLASSE(TSejoursParRessource, THookXi<TypeRelationRessourceEleve>)
 public:
  explicit TSejoursParRessource(TXiRelationRessourceEleve* AXi)
      : THookXi<TypeRelationRessourceEleve>(AXi), FTable(AXi) {}

  // The resource's stays sorted by student (a student's stays in index order); valid until the next change of the
  // table, whatever other resources are asked meanwhile.
  std::span<const TypeSejourEleve> SejoursDe(uint32_t ARessource);

  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const TypeRelationRessourceEleve& AActuel,
                         const TypeRelationRessourceEleve& ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const TypeRelationRessourceEleve& AActuel) override;
  void ApresSuppression(uint32_t ANumero) override;
  void Vider() override { ++FGeneration; }
  std::unique_ptr<TObjetTransHook> InitTrans() override { return nullptr; }
  void Rollback(TObjetTransHook*) override { ++FGeneration; }
  void Commit(TObjetTransHook*) override {}

 private:
  struct TListe {
    uint64_t Generation = 0;  // valid while equal to the hook's generation
    std::vector<TypeSejourEleve> Sejours;
  };
  void Oublier(uint32_t ARessource);

  TXiRelationRessourceEleve* const FTable;
  uint32_t FRessourceAvant = 0;  // the resource of the relation a modification or deletion under way changes
  uint64_t FGeneration = 1;
  std::vector<TListe> FListes;  // by resource number
};

}  // namespace korvo
